; Starts the four sound channels with lengths 1, 48, 16 and 32 (256 Hz steps)
; and logs NR52 from C000 at every VBlank. At the 16th VBlank it logs, at
; C040-C043, NR52 after starting channel 1 without a length, after writing
; NR52 00, after a start while sound is off and after NR52 80; then it stops
; logging.
        .area _HEADER (ABS)

        .org 0x40
        jp vblank

        .org 0x100
        nop
        jp start

        .org 0x150
start:
        di
        ld sp, #0xDFF0
        xor a
        ldh (0x07), a           ; timer off
        ld a, #0x3F             ; channel 1: length 64 - 63
        ldh (0x11), a
        ld a, #0xC0
        ldh (0x14), a
        ld a, #0x10             ; channel 2: length 64 - 16
        ldh (0x16), a
        ld a, #0xC0
        ldh (0x19), a
        ld a, #0xF0             ; channel 3: length 256 - 240
        ldh (0x1B), a
        ld a, #0xC0
        ldh (0x1E), a
        ld a, #0x20             ; channel 4: length 64 - 32
        ldh (0x20), a
        ld a, #0xC0
        ldh (0x23), a
        ld hl, #0xC000
        ld a, #0x01
        ldh (0xFF), a
        ld a, #0xE0
        ldh (0x0F), a
        ei
loop:
        halt
        jr loop

vblank:
        ldh a, (0x26)
        ld (hl+), a
        ld a, l
        cp a, #16
        jr nz, 1$
        ld a, #0x80             ; channel 1 again, without a length
        ldh (0x14), a
        ldh a, (0x26)
        ld (0xC040), a
        xor a                   ; sound off
        ldh (0x26), a
        ldh a, (0x26)
        ld (0xC041), a
        ld a, #0xC0             ; a start while off
        ldh (0x14), a
        ldh a, (0x26)
        ld (0xC042), a
        ld a, #0x80             ; sound on again
        ldh (0x26), a
        ldh a, (0x26)
        ld (0xC043), a
        xor a
        ldh (0xFF), a           ; no more VBlank interrupts
1$:     reti
