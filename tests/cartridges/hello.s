; The smallest useful cartridge: loads a few registers, writes a marker into
; work RAM and halts forever. Proves the assemble-link-makebin pipeline.
        .area _HEADER (ABS)
        .org 0x100
        nop
        jp start

        .org 0x150
start:
        di
        ld sp, #0xFFFE
        ld a, #0x42
        ld (0xC000), a
        ld b, #0x12
        ld c, #0x34
loop:
        halt
        nop
        jr loop
