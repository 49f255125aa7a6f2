; For the runner's tests: counts VBlank interrupts in B and, at each VBlank,
; reads the direction lines into D and the button lines into E.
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
        ld b, #0
        ld a, #0x01
        ldh (0xFF), a           ; IE: VBlank
        xor a
        ldh (0x07), a           ; timer off
        ld a, #0xE0
        ldh (0x0F), a
        ei
loop:
        halt
        jr loop

vblank:
        inc b
        ld a, #0x20
        ldh (0x00), a
        ldh a, (0x00)
        ld d, a
        ld a, #0x10
        ldh (0x00), a
        ldh a, (0x00)
        ld e, a
        reti
