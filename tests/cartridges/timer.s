; Counts timer interrupts in the 16-bit word at C000. The test puts a TAC value
; at FF80 before the first frame: the program then sets TMA and TIMA to F0 (an
; interrupt every 16 steps) and writes TAC. With 0 at FF80 it leaves TAC, TMA
; and TIMA as they are after power-on.
        .area _HEADER (ABS)

        .org 0x50
        push af
        push hl
        ld hl, #0xC000
        inc (hl)
        jr nz, 1$
        inc hl
        inc (hl)
1$:     pop hl
        pop af
        reti

        .org 0x100
        nop
        jp start

        .org 0x150
start:
        di
        ld sp, #0xDFF0
        ldh a, (0x80)
        or a, a
        jr z, 1$
        ld a, #0xF0
        ldh (0x06), a           ; TMA
        ldh (0x05), a           ; TIMA
        ldh a, (0x80)
        ldh (0x07), a           ; TAC
1$:     ld a, #0x04
        ldh (0xFF), a           ; IE: timer only
        ld a, #0xE0
        ldh (0x0F), a
        ei
loop:
        halt
        jr loop
