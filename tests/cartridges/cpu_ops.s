; Instruction families against known results. Each case sets the registers,
; runs a few instructions and calls `snap`, which appends the eight registers
; to the result area at C100 in stack order: F A C B E D L H. When all cases
; have run, C0F8 holds 0x5A. The test holds the expected snapshots in the
; same order as the cases here.

CURSOR = 0xC0F0
DONE   = 0xC0F8
STACK  = 0xDFF0

        .area _HEADER (ABS)

        .org 0x0008             ; rst 0x08 target
        set 6, b
        ret

        .org 0x100
        nop
        jp start

; REGS vaf, vbc, vde, vhl: sets AF (F through POP AF), BC, DE and HL.
        .macro REGS vaf, vbc, vde, vhl
        ld bc, #vaf
        push bc
        pop af
        ld bc, #vbc
        ld de, #vde
        ld hl, #vhl
        .endm

        .org 0x150
start:
        di
        ld sp, #STACK
        ld a, #0x00
        ld (CURSOR), a
        ld a, #0xC1
        ld (CURSOR+1), a

; ---- 8-bit loads
; 0: LD r,r'
        REGS 0x1100, 0x2233, 0x4455, 0x6677
        ld b, l
        ld c, a
        ld d, h
        ld e, b
        call snap
; 1: LD (HL),n / LD r,(HL) / LD (HL),H / LD (HL),L
        REGS 0x0000, 0x0000, 0x0000, 0xC020
        ld (hl), #0x5A
        ld b, (hl)
        ld (hl), h
        ld c, (hl)
        ld (hl), l
        ld d, (hl)
        call snap
; 2: LD (BC),A / LD A,(DE)
        REGS 0x9900, 0xC030, 0xC030, 0x0000
        ld (bc), a
        ld a, #0
        ld a, (de)
        call snap
; 3: LD (HL+),A / LD (HL-),A / LD A,(HL+) / LD A,(HL-)
        REGS 0x1200, 0x0000, 0x0000, 0xC040
        ld (hl+), a
        ld a, #0x34
        ld (hl-), a
        ld a, (hl+)
        ld b, a
        ld a, (hl-)
        call snap
; 4: LD (HL+),A at FFFF writes IE and wraps HL to 0000
        REGS 0x0000, 0x0000, 0x0000, 0xFFFF
        ld (hl+), a
        ld a, #0x77
        ld a, (0xFFFF)
        call snap
; 5: LD (nn),A / LDH (n),A / LD (C),A / LD A,(nn) / LD A,(C) / LDH A,(n)
        REGS 0x5600, 0x0081, 0x0000, 0x0000
        ld (0xC050), a
        ldh (0x80), a
        ld a, #0x78
        ldh (c), a
        ld a, (0xC050)
        ld b, a
        ldh a, (c)
        ld d, a
        ldh a, (0x80)
        call snap

; ---- 16-bit loads and the stack
; 6: LD rr,nn
        REGS 0x0000, 0x0000, 0x0000, 0x0000
        ld bc, #0x1234
        ld de, #0x5678
        ld hl, #0x9ABC
        call snap
; 7: POP AF keeps only the high nibble of F
        REGS 0x0000, 0x12FF, 0x0000, 0x0000
        push bc
        pop af
        push af
        pop de
        call snap
; 8: LD SP,HL / LD (nn),SP
        REGS 0x0000, 0x0000, 0x0000, 0xC0E0
        ld sp, hl
        ld (0xC060), sp
        ld sp, #STACK
        ld a, (0xC060)
        ld b, a
        ld a, (0xC061)
        ld c, a
        call snap
; 9: LD HL,SP+e with SP FFF8, e 8: HL 0000, H and C set, Z clear
        REGS 0x00F0, 0x0000, 0x0000, 0x0000
        ld sp, #0xFFF8
        ldhl sp, #8
        ld sp, #STACK
        call snap
; 10: ADD SP,e with SP 0000, e -1: SP FFFF, H and C clear
        REGS 0x00F0, 0x0000, 0x0000, 0x0000
        ld sp, #0x0000
        add sp, #-1
        ld (0xC062), sp
        ld sp, #STACK
        ld a, (0xC062)
        ld l, a
        ld a, (0xC063)
        ld h, a
        call snap
; 11: ADD SP,e with SP 00F8, e 8: SP 0100, H and C set
        REGS 0x0000, 0x0000, 0x0000, 0x0000
        ld sp, #0x00F8
        add sp, #8
        ld (0xC062), sp
        ld sp, #STACK
        ld a, (0xC062)
        ld l, a
        ld a, (0xC063)
        ld h, a
        call snap

; ---- 8-bit arithmetic and logic
; 12: ADD A,r with a half carry
        REGS 0x0F00, 0x0100, 0x0000, 0x0000
        add a, b
        call snap
; 13: ADD A,n to zero with a carry
        REGS 0xF000, 0x0000, 0x0000, 0x0000
        add a, #0x10
        call snap
; 14: ADC A,n: 0F + 00 + carry = 10, H set, C clear
        REGS 0x0F10, 0x0000, 0x0000, 0x0000
        adc a, #0
        call snap
; 15: ADC A,n: FF + 00 + carry = 00, Z, H and C set
        REGS 0xFF10, 0x0000, 0x0000, 0x0000
        adc a, #0
        call snap
; 16: SUB r with a half borrow
        REGS 0x1000, 0x0100, 0x0000, 0x0000
        sub b
        call snap
; 17: SUB A
        REGS 0x4230, 0x0000, 0x0000, 0x0000
        sub a
        call snap
; 18: SBC A,n: 00 - 00 - carry = FF, N, H and C set
        REGS 0x0010, 0x0000, 0x0000, 0x0000
        sbc a, #0
        call snap
; 19: SBC A,A without carry
        REGS 0x5500, 0x0000, 0x0000, 0x0000
        sbc a, a
        call snap
; 20: SBC A,A with carry
        REGS 0x5510, 0x0000, 0x0000, 0x0000
        sbc a, a
        call snap
; 21: CP n: 00 against 01 sets N, H and C, clears Z, keeps A
        REGS 0x0080, 0x0000, 0x0000, 0x0000
        cp a, #1
        call snap
; 22: CP n equal
        REGS 0x4200, 0x0000, 0x0000, 0x0000
        cp a, #0x42
        call snap
; 23: AND r to zero: Z and H
        REGS 0xF050, 0x0F00, 0x0000, 0x0000
        and b
        call snap
; 24: XOR A
        REGS 0x42F0, 0x0000, 0x0000, 0x0000
        xor a
        call snap
; 25: OR (HL) clears every flag
        REGS 0x01F0, 0x0000, 0x0000, 0xC070
        ld (hl), #0x80
        or (hl)
        call snap

; ---- increments, decrements, 16-bit arithmetic
; 26: INC r with a half carry keeps C
        REGS 0x0010, 0x0F00, 0x0000, 0x0000
        inc b
        call snap
; 27: INC r to zero
        REGS 0xFF00, 0x0000, 0x0000, 0x0000
        inc a
        call snap
; 28: DEC r with a half borrow keeps C
        REGS 0x0010, 0x0010, 0x0000, 0x0000
        dec c
        call snap
; 29: DEC r to zero
        REGS 0x0000, 0x0000, 0x0100, 0x0000
        dec d
        call snap
; 30: INC (HL) and DEC (HL)
        REGS 0x0000, 0x0000, 0x0000, 0xC080
        ld (hl), #0xFF
        inc (hl)
        ld b, (hl)
        dec (hl)
        ld c, (hl)
        call snap
; 31: INC rr / DEC rr wrap and leave the flags
        REGS 0x00F0, 0xFFFF, 0x0000, 0x00FF
        inc bc
        dec de
        inc hl
        call snap
; 32: ADD HL,BC with a half carry keeps Z
        REGS 0x00C0, 0x0001, 0x0000, 0x0FFF
        add hl, bc
        call snap
; 33: ADD HL,HL with a carry
        REGS 0x0000, 0x0000, 0x0000, 0x8000
        add hl, hl
        call snap
; 34: ADD HL,DE with a half carry from bit 11
        REGS 0x0000, 0x0000, 0x0F00, 0x0100
        add hl, de
        call snap

; ---- rotates of A and the flag operations
; 35: RLCA clears Z, N and H
        REGS 0x85E0, 0x0000, 0x0000, 0x0000
        rlca
        call snap
; 36: RRCA
        REGS 0x0100, 0x0000, 0x0000, 0x0000
        rrca
        call snap
; 37: RLA to zero leaves Z clear
        REGS 0x8000, 0x0000, 0x0000, 0x0000
        rla
        call snap
; 38: RRA with carry in
        REGS 0x0110, 0x0000, 0x0000, 0x0000
        rra
        call snap
; 39: CPL keeps Z and C
        REGS 0x5A90, 0x0000, 0x0000, 0x0000
        cpl
        call snap
; 40: SCF keeps Z
        REGS 0x00E0, 0x0000, 0x0000, 0x0000
        scf
        call snap
; 41: CCF with carry set
        REGS 0x0070, 0x0000, 0x0000, 0x0000
        ccf
        call snap
; 42: CCF with carry clear
        REGS 0x0080, 0x0000, 0x0000, 0x0000
        ccf
        call snap

; ---- decimal adjust
; 43: 3C after an addition gives 42
        REGS 0x3C00, 0x0000, 0x0000, 0x0000
        daa
        call snap
; 44: 9A after an addition gives 00 with Z and C
        REGS 0x9A00, 0x0000, 0x0000, 0x0000
        daa
        call snap
; 45: 0F after a subtraction with H gives 09
        REGS 0x0F60, 0x0000, 0x0000, 0x0000
        daa
        call snap
; 46: 19 + 28 = 47
        REGS 0x1900, 0x2800, 0x0000, 0x0000
        add a, b
        daa
        call snap
; 47: 99 + 01 = 00 with carry
        REGS 0x9900, 0x0100, 0x0000, 0x0000
        add a, b
        daa
        call snap
; 48: 42 - 15 = 27
        REGS 0x4200, 0x1500, 0x0000, 0x0000
        sub b
        daa
        call snap
; 49: 10 - 20 = 90 with borrow
        REGS 0x1000, 0x2000, 0x0000, 0x0000
        sub b
        daa
        call snap
; 50: carry set is kept: 05 becomes 65
        REGS 0x0510, 0x0000, 0x0000, 0x0000
        daa
        call snap

; ---- jumps, calls, returns: every correct path sets one bit of B
; 51
        REGS 0x0000, 0x0000, 0x0000, 0x0000
        jr j1
        ld b, #0xEE
j1:     set 0, b
        xor a
        jr nz, j2
        set 1, b
j2:     jr z, j3
        ld b, #0xEE
j3:     scf
        jr nc, j4
        set 2, b
j4:     jr c, j5
        ld b, #0xEE
j5:     jp j6
        ld b, #0xEE
j6:     jp nz, j7
        set 3, b
j7:     jp z, j8
        ld b, #0xEE
j8:     call sub_set4
        call nz, sub_bad
        call z, sub_set5
        call sub_retcc
        ld hl, #j9
        jp (hl)
        ld b, #0xEE
j9:     rst 0x08
        ld hl, #0
        call snap

; ---- prefixed instructions
; 52: RLC A
        REGS 0x8000, 0x0000, 0x0000, 0x0000
        rlc a
        call snap
; 53: RLC B to zero
        REGS 0x0000, 0x0000, 0x0000, 0x0000
        rlc b
        call snap
; 54: RL A to zero with carry out
        REGS 0x8000, 0x0000, 0x0000, 0x0000
        rl a
        call snap
; 55: RR A with carry in and out
        REGS 0x0110, 0x0000, 0x0000, 0x0000
        rr a
        call snap
; 56: SRA A
        REGS 0x8100, 0x0000, 0x0000, 0x0000
        sra a
        call snap
; 57: SRL A to zero
        REGS 0x0100, 0x0000, 0x0000, 0x0000
        srl a
        call snap
; 58: SWAP A clears C
        REGS 0xF010, 0x0000, 0x0000, 0x0000
        swap a
        call snap
; 59: BIT 7,H keeps C, clears N
        REGS 0x0050, 0x0000, 0x0000, 0x7F00
        bit 7, h
        call snap
; 60: BIT, RES, SET and RLC on (HL)
        REGS 0x00F0, 0x0000, 0x0000, 0xC090
        ld (hl), #0x01
        bit 0, (hl)
        res 0, (hl)
        set 7, (hl)
        ld b, (hl)
        rlc (hl)
        ld c, (hl)
        call snap
; 61: RRC B then SLA A
        REGS 0x8000, 0x0100, 0x0000, 0x0000
        rrc b
        sla a
        call snap
; 62: RES and SET leave the flags, also for a zero result
        REGS 0x01F0, 0x0000, 0x0000, 0x0000
        res 0, a
        set 3, e
        call snap

; ---- code in work RAM is fetched through the bus
; 63
        REGS 0x0000, 0x0000, 0x0000, 0xC0A0
        ld (hl), #0x3E          ; ld a, #0x77
        inc hl
        ld (hl), #0x77
        inc hl
        ld (hl), #0xC9          ; ret
        call 0xC0A0
        ld hl, #0
        call snap

        ld a, #0x5A
        ld (DONE), a
end:    jr end

sub_set4:
        set 4, b
        ret
sub_bad:
        ld b, #0xEE
        ret
sub_set5:
        set 5, b
        ret
sub_retcc:                      ; Z and C are set here
        ret nz
        set 7, b
        ret z
        ld b, #0xEE
        ret

; Appends F A C B E D L H at the cursor and advances it; keeps every register.
snap:
        push hl
        push de
        push bc
        push af
        ld hl, #0
        add hl, sp
        ld a, (CURSOR)
        ld e, a
        ld a, (CURSOR+1)
        ld d, a
        ld b, #8
snap_copy:
        ld a, (hl+)
        ld (de), a
        inc de
        dec b
        jr nz, snap_copy
        ld a, e
        ld (CURSOR), a
        ld a, d
        ld (CURSOR+1), a
        pop af
        pop bc
        pop de
        pop hl
        ret
