; Interrupt, HALT and STOP scenarios. The test writes a scenario number into
; FF80 before the first frame; the program runs that scenario and appends
; bytes to a log at C200 (cursor at C1F0). Every interrupt handler logs its
; vector, the return address it will go back to (low, high) and register B.
; A scenario ends by logging 0xDD and spinning with interrupts off.

CURSOR = 0xC1F0
STACK  = 0xDFF0

        .area _HEADER (ABS)

        .org 0x40
        push af
        push hl
        ld a, #0x40
        jp irq_common
        .org 0x48
        push af
        push hl
        ld a, #0x48
        jp irq_common
        .org 0x50
        push af
        push hl
        ld a, #0x50
        jp irq_common
        .org 0x58
        push af
        push hl
        ld a, #0x58
        jp irq_common
        .org 0x60
        push af
        push hl
        ld a, #0x60
        jp irq_common

        .org 0x100
        nop
        jp start

; LOG_ADDR label: logs the low and the high byte of a label's address.
        .macro LOG_ADDR label
        ld a, #<label
        call log_a
        ld a, #>label
        call log_a
        .endm

        .org 0x150
start:
        di
        ld sp, #STACK
        ld a, #0x00
        ld (CURSOR), a
        ld a, #0xC2
        ld (CURSOR+1), a
        xor a
        ldh (0x07), a           ; timer off
        ld a, #0xE0
        ldh (0x0F), a           ; nothing pending
        ldh a, (0x80)
        cp a, #0
        jp z, sc0
        cp a, #1
        jp z, sc1
        cp a, #2
        jp z, sc2
        cp a, #3
        jp z, sc3
        cp a, #4
        jp z, sc4
        cp a, #5
        jp z, sc5
        cp a, #6
        jp z, sc6
        cp a, #7
        jp z, sc7
        cp a, #8
        jp z, sc8
        cp a, #9
        jp z, sc9
        cp a, #10
        jp z, sc10
        cp a, #11
        jp z, sc11
        jp finish

; 0: VBlank and Timer pending: VBlank first; Timer right after its RETI,
; before the instruction after EI.
sc0:
        LOG_ADDR sc0_ret
        ld a, #0x05
        ldh (0xFF), a
        ld a, #0xE5
        ldh (0x0F), a
        ld b, #0x11
        ei
sc0_ret:
        nop
        jp finish

; 1: EI with a pending interrupt dispatches before the next instruction.
sc1:
        LOG_ADDR sc1_ret
        ld a, #0x01
        ldh (0xFF), a
        ld a, #0xE1
        ldh (0x0F), a
        ld b, #0x00
        ei
sc1_ret:
        inc b
        ld a, b
        call log_a
        jp finish

; 2: HALT with IME on; VBlank wakes and dispatches, returning after HALT.
sc2:
        LOG_ADDR sc2_ret
        ld a, #0x01
        ldh (0xFF), a
        ld b, #0x22
        ei
        halt
sc2_ret:
        nop
        jp finish

; 3: HALT with IME off and an interrupt pending: no halt, and the one-byte
; instruction after HALT runs twice.
sc3:
        ld a, #0x01
        ldh (0xFF), a
        ld a, #0xE1
        ldh (0x0F), a
        ld b, #0x00
        halt
        inc b
        ld a, b
        call log_a
        jp finish

; 4: the same with a two-byte instruction: execution continues at its operand
; byte (0x04, INC B).
sc4:
        ld a, #0x01
        ldh (0xFF), a
        ld a, #0xE1
        ldh (0x0F), a
        ld b, #0x00
        halt
        .db 0x3E, 0x04          ; ld a, #0x04
        ld c, a
        ld a, b
        call log_a
        ld a, c
        call log_a
        jp finish

; 5: HALT with IME off and nothing pending: resumes at VBlank (LY 144)
; without a dispatch.
sc5:
        ld a, #0x01
        ldh (0xFF), a
        halt
        ldh a, (0x44)
        call log_a
        jp finish

; 6: IE with only bits 5-7 set: IF always has them, so HALT ends at once.
sc6:
        ld a, #0xE0
        ldh (0xFF), a
        ldh a, (0x44)
        call log_a
        halt
        ldh a, (0x44)
        call log_a
        jp finish

; 7: DI takes effect at once.
sc7:
        ld a, #0x01
        ldh (0xFF), a
        ei
        nop
        di
        ld a, #0xE1
        ldh (0x0F), a
        nop
        ld a, #0x77
        call log_a
        jp finish

; 8: STOP with the speed switch armed: no stop, the byte after STOP is
; skipped, KEY1 bit 0 is cleared.
sc8:
        ld a, #0x01
        ldh (0x4D), a
        ld b, #0x00
        .db 0x10, 0x04          ; stop; inc b (skipped)
        ldh a, (0x4D)
        call log_a
        ld a, b
        call log_a
        jp finish

; 9: STOP with IME off stays stopped.
sc9:
        ld a, #0x01
        ldh (0xFF), a
        ld a, #0x99
        call log_a
        .db 0x10, 0x00
        ld a, #0x55
        call log_a
        jp finish

; 10: STOP with IME on ends at the next enabled interrupt.
sc10:
        LOG_ADDR sc10_ret
        ld a, #0x01
        ldh (0xFF), a
        ld b, #0x33
        ei
        .db 0x10, 0x00
sc10_ret:
        ld a, #0x55
        call log_a
        jp finish

; 11: LCDC, Timer, Serial and Joypad pending together: taken in bit order,
; each right after the previous handler's RETI.
sc11:
        LOG_ADDR sc11_ret
        ld a, #0x1E
        ldh (0xFF), a
        ld a, #0xFE
        ldh (0x0F), a
        ld b, #0x44
        ei
sc11_ret:
        nop
        jp finish

finish:
        ld a, #0xDD
        call log_a
        di
fin:    jr fin

irq_common:                     ; pushed: AF, HL; A = vector
        call log_irq
        pop hl
        pop af
        reti

; Logs A, the interrupted return address and B.
log_irq:
        call log_a
        ldhl sp, #6             ; log_irq return, HL, AF, then the return address
        ld a, (hl+)
        call log_a
        ld a, (hl)
        call log_a
        ld a, b
        call log_a
        ret

; Appends A to the log; keeps A, HL and DE.
log_a:
        push hl
        push de
        ld e, a
        ld hl, #CURSOR
        ld a, (hl+)
        ld h, (hl)
        ld l, a
        ld (hl), e
        inc hl
        ld a, l
        ld (CURSOR), a
        ld a, h
        ld (CURSOR+1), a
        ld a, e
        pop de
        pop hl
        ret
