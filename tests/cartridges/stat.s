; STAT interrupt sources. The test puts a scenario number at FF80 before the
; first frame; the program sets STAT and LYC from the table below, enables the
; VBlank and STAT interrupts and halts. Both handlers log two bytes from C000:
; VBlank logs F0 and LY, STAT logs LY and STAT bits 0-2.
        .area _HEADER (ABS)

        .org 0x40
        jp vblank
        .org 0x48
        jp stat

        .org 0x100
        nop
        jp start

        .org 0x150
start:
        di
        ld sp, #0xDFF0
        xor a
        ldh (0x07), a           ; timer off
        ldh a, (0x80)
        add a, a
        ld e, a
        ld d, #0
        ld hl, #scenarios
        add hl, de
        ld a, (hl+)
        ldh (0x41), a           ; STAT
        ld a, (hl)
        ldh (0x45), a           ; LYC
        ld hl, #0xC000
        ld a, #0x03
        ldh (0xFF), a
        ld a, #0xE0
        ldh (0x0F), a
        ei
loop:
        halt
        jr loop

;             STAT  LYC
scenarios:
        .db 0x08, 0xFF          ; 0: HBlank
        .db 0x20, 0xFF          ; 1: OAM search
        .db 0x10, 0xFF          ; 2: VBlank
        .db 0x40, 100           ; 3: LYC 100
        .db 0x40, 153           ; 4: LYC 153
        .db 0x40, 0             ; 5: LYC 0

; The main loop uses no register but HL (the log cursor), so the handlers
; keep nothing.
vblank:
        ld a, #0xF0
        call log
        ldh a, (0x44)
        call log
        reti

; LY and STAT are read first thing: the handler of the LYC 153 interrupt has
; only the 56 clocks of line 153 before LY becomes 0.
stat:
        ldh a, (0x44)
        ld b, a
        ldh a, (0x41)
        and a, #0x07
        ld c, a
        ld a, b
        call log
        ld a, c
        call log
        reti

; Appends a to the log while it is inside C000-CFFF.
log:
        bit 4, h
        ret nz
        ld (hl+), a
        ret
