; For the suspend-image tests: a machine with a bit of everything going on
; between frames. VBlank and timer interrupts count in C000/C001; after each
; one the main loop reads one byte of the text at bank 5, 4F69 (through the
; text overlays when the cartridge runs as a title), copies it to work RAM,
; cartridge RAM and video RAM, and now and then stores a music request and
; restarts sound channel 1 (sweep, envelope and length counters).
        .area _HEADER (ABS)
        .org 0x40
        jp vblank
        .org 0x50
        jp timer

        .org 0x100
        nop
        jp start

        .org 0x150
start:
        di
        ld sp, #0xDFF0
        ld a, #0x0A
        ld (0x0000), a          ; cartridge RAM on
        xor a
        ld (0x4000), a          ; RAM bank 0
        ld hl, #0xC000
        ld b, #16
clear:
        ld (hl+), a
        dec b
        jr nz, clear
        ld a, #0x12             ; a full party: no member slot starts with FF
        ld (0xCC00), a
        ld (0xCC1F), a
        ld (0xCC3E), a
        ld (0xCC5D), a
        ld a, #0x80             ; sound on
        ldh (0x26), a
        ld a, #0x11             ; channel 1: sweep up, envelope down, length 64
        ldh (0x10), a
        xor a
        ldh (0x11), a
        ld a, #0xF1
        ldh (0x12), a
        xor a
        ldh (0x13), a
        ld a, #0xC4
        ldh (0x14), a
        xor a                   ; timer: from 0 in steps of 64 clocks
        ldh (0x06), a
        ld a, #0x06
        ldh (0x07), a
        ld a, #0xE4
        ldh (0x47), a           ; BGP
        ld a, #0x05
        ldh (0xFF), a           ; IE: VBlank and timer
        xor a
        ldh (0x0F), a
        ei

main:
        halt
        nop
        ld a, (0xC002)          ; index into the text
        ld e, a
        ld d, #0
        ld a, #5
        ld (0x2000), a          ; ROM bank 5
        ld hl, #0x4F69
        add hl, de
        ld a, (hl)
        ld hl, #0xC100
        add hl, de
        ld (hl), a
        ld hl, #0xA000
        add hl, de
        ld (hl), a
        ld hl, #0x8000
        add hl, de
        ld (hl), a
        ld hl, #0x9800
        add hl, de
        ld (hl), e
        ld a, e
        inc a
        cp #195
        jr c, 1$
        xor a
1$:
        ld (0xC002), a
        ld a, (0xC003)          ; every 32nd pass: a music request and a
        inc a                   ; restart of channel 1
        ld (0xC003), a
        and #0x1F
        jr nz, main
        ld a, (0xC003)
        ldh (0xE0), a
        ld a, #0xC4
        ldh (0x14), a
        jr main

vblank:
        push af
        ld a, (0xC000)
        inc a
        ld (0xC000), a
        pop af
        reti

timer:
        push af
        ld a, (0xC001)
        inc a
        ld (0xC001), a
        pop af
        reti
