; Switches the LCD off and spins: every following frame is all shade 0.
        .area _HEADER (ABS)
        .org 0x100
        nop
        jp start

        .org 0x150
start:
        di
        xor a
        ldh (0x40), a
loop:
        jr loop
