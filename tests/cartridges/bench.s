; A game-like workload for the core benchmark. Every frame the main loop moves
; 40 sprites with bouncing, tests them against the first one, runs a batch of
; 8x8-bit multiplications, copies and sums a buffer and streams a new column
; into the background map; then it halts until the VBlank handler has run.
; The VBlank handler copies the sprites to OAM through the usual DMA routine in
; high RAM, scrolls the background and reads the pad; an LYC interrupt at line
; 64 scrolls the lower part faster. A window covers the bottom 16 lines.
; Work ends at about two thirds of the frame (WORK_END holds the LY).
; With Start held at power-on the LCD stays off and a timer interrupt of about
; the frame rate (68 steps of 1024 clocks) takes the VBlank handler's place.

SHADOW    = 0xC100              ; shadow OAM, 40 sprites
VELOCITY  = 0xC200              ; dy, dx per sprite
BUFFER    = 0xC300              ; 128 bytes
FRAME     = 0xC400
JOYPAD    = 0xC401
VBLANKED  = 0xC402
HITS      = 0xC403
SUM       = 0xC404              ; 16 bits
CHECK     = 0xC406
WORK_END  = 0xC407
DMA_HRAM  = 0xFF80

        .area _HEADER (ABS)

        .org 0x40
        jp vblank
        .org 0x48
        jp stat
        .org 0x50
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
        ldh (0xFF), a

        ; 16 tiles: row r of tile t has the planes t * 17 + r * 3 and (t ^ r) * 27
        ld hl, #0x8000
        ld c, #0                ; t
1$:     ld b, #0                ; r
2$:     ld a, c
        swap a
        add a, c
        ld e, a
        ld a, b
        add a, a
        add a, b
        add a, e
        ld (hl+), a
        ld a, c
        xor a, b
        ld e, a
        swap a
        add a, e
        add a, e
        add a, e
        ld e, a                 ; 19 * (t ^ r)
        ld a, c
        xor a, b
        sla a
        sla a
        sla a
        add a, e                ; 27 * (t ^ r)
        ld (hl+), a
        inc b
        ld a, b
        cp a, #8
        jr nz, 2$
        inc c
        ld a, c
        cp a, #16
        jr nz, 1$

        ; background map: tile (7 * tx + 3 * ty) & 15; window map: tile tx & 15
        ld hl, #0x9800
        ld d, #0                ; 3 * ty
        ld e, #32
3$:     ld b, d                 ; 7 * tx + 3 * ty
        ld c, #32
4$:     ld a, b
        and a, #15
        ld (hl+), a
        ld a, b
        add a, #7
        ld b, a
        dec c
        jr nz, 4$
        ld a, d
        add a, #3
        ld d, a
        dec e
        jr nz, 3$
        ld hl, #0x9C00
        ld b, #0
5$:     ld a, b
        and a, #15
        ld (hl+), a
        inc b
        jr nz, 5$

        ; sprites: positions, tiles and attributes; velocities -2..2, never 0
        ld hl, #SHADOW
        ld de, #VELOCITY
        ld b, #0
6$:     ld a, b                 ; Y = 20 + 3 * i
        add a, a
        add a, b
        add a, #20
        ld (hl+), a
        ld a, b                 ; X = 12 + 7 * (i & 15) + (i & 16)
        and a, #15
        ld c, a
        add a, a
        add a, a
        add a, a
        sub a, c
        add a, #12
        ld c, a
        ld a, b
        and a, #16
        add a, c
        ld (hl+), a
        ld a, b                 ; tile i & 15
        and a, #15
        ld (hl+), a
        ld a, b                 ; flips and palette from bits 0-2, behind from bit 3
        and a, #7
        swap a
        add a, a
        ld c, a
        ld a, b
        and a, #8
        swap a
        or a, c
        ld (hl+), a
        ld a, b                 ; dy, dx
        and a, #3
        inc a
        sub a, #2
        jr nz, 7$
        inc a
7$:     ld (de), a
        inc de
        ld a, b
        rrca
        and a, #3
        sub a, #2
        jr nz, 8$
        dec a
8$:     ld (de), a
        inc de
        inc b
        ld a, b
        cp a, #40
        jr nz, 6$

        ; the OAM DMA routine goes to high RAM
        ld hl, #DMA_HRAM
        ld de, #dma_routine
        ld b, #dma_end - dma_routine
9$:     ld a, (de)
        inc de
        ld (hl+), a
        dec b
        jr nz, 9$

        xor a
        ld (FRAME), a
        ld (HITS), a
        ld (SUM), a
        ld (SUM + 1), a
        ldh (0x42), a
        ldh (0x43), a
        ld a, #0xE4
        ldh (0x47), a
        ld a, #0xD2
        ldh (0x48), a
        ld a, #0x1B
        ldh (0x49), a
        ld a, #7
        ldh (0x4B), a           ; WX
        ld a, #128
        ldh (0x4A), a           ; WY
        ld a, #64
        ldh (0x45), a           ; LYC
        ld a, #0x40
        ldh (0x41), a           ; STAT: LYC interrupt
        ld a, #0x10             ; Start held: LCD off, paced by the timer
        ldh (0x00), a
        ldh a, (0x00)
        bit 3, a
        jr nz, 11$
        ld a, #0x73
        ldh (0x40), a
        ld a, #188
        ldh (0x06), a           ; TMA
        ldh (0x05), a           ; TIMA
        ld a, #0x04
        ldh (0x07), a           ; TAC: 4096 Hz
        ld a, #0x04
        jr 12$
11$:    ld a, #0xF3             ; LCD, window map 9C00, window, tiles 8000, sprites, background
        ldh (0x40), a
        ld a, #0x03
12$:    ldh (0xFF), a
        ld a, #0xE0
        ldh (0x0F), a
        ei

main:
        call move_sprites
        call collide
        call multiply_batch
        call copy_buffer
        call stream_column
        ldh a, (0x44)
        ld (WORK_END), a
        xor a
        ld (VBLANKED), a
10$:    halt
        ld a, (VBLANKED)
        or a, a
        jr z, 10$
        jr main

dma_routine:
        ld a, #>SHADOW
        ldh (0x46), a
        ld a, #40
1$:     dec a
        jr nz, 1$
        ret
dma_end:

; Y and X of each sprite move by its velocity and bounce at the edges.
move_sprites:
        ld hl, #SHADOW
        ld de, #VELOCITY
        ld b, #40
1$:     ld a, (de)
        add a, (hl)
        cp a, #16
        jr c, 2$
        cp a, #152
        jr nc, 2$
        ld (hl), a
        jr 3$
2$:     ld a, (de)
        cpl
        inc a
        ld (de), a
3$:     inc hl
        inc de
        ld a, (de)
        add a, (hl)
        cp a, #8
        jr c, 4$
        cp a, #160
        jr nc, 4$
        ld (hl), a
        jr 5$
4$:     ld a, (de)
        cpl
        inc a
        ld (de), a
5$:     inc hl
        inc hl
        inc hl
        inc de
        dec b
        jr nz, 1$
        ret

; Counts the sprites within 8 pixels of sprite 0 in both directions.
collide:
        ld hl, #SHADOW
        ld a, (hl+)
        ld d, a                 ; y0
        ld a, (hl+)
        ld e, a                 ; x0
        inc hl
        inc hl
        ld b, #39
1$:     ld a, (hl+)
        sub a, d
        jr nc, 2$
        cpl
        inc a
2$:     cp a, #8
        jr nc, 3$
        ld a, (hl)
        sub a, e
        jr nc, 4$
        cpl
        inc a
4$:     cp a, #8
        jr nc, 3$
        ld a, (HITS)
        inc a
        ld (HITS), a
3$:     inc hl
        inc hl
        inc hl
        dec b
        jr nz, 1$
        ret

; 48 products of table bytes, summed into SUM.
multiply_batch:
        ld hl, #factors
        ld c, #48
1$:     ld a, (hl+)
        ld d, a
        ld a, (hl+)
        ld e, a
        push hl
        push bc
        call multiply
        ld a, (SUM)
        add a, l
        ld (SUM), a
        ld a, (SUM + 1)
        adc a, h
        ld (SUM + 1), a
        pop bc
        pop hl
        dec c
        jr nz, 1$
        ret

; hl = d * e, by shifts and adds.
multiply:
        ld hl, #0
        ld b, #0
        ld c, e
        ld a, d
        ld d, #8
1$:     add hl, hl
        rla
        jr nc, 2$
        add hl, bc
2$:     dec d
        jr nz, 1$
        ret

; Copies 128 bytes of ROM into the buffer, then sums them into CHECK.
copy_buffer:
        ld hl, #factors
        ld de, #BUFFER
        ld b, #128
1$:     ld a, (hl+)
        ld (de), a
        inc de
        dec b
        jr nz, 1$
        ld hl, #BUFFER
        ld b, #128
        xor a
2$:     add a, (hl)
        inc hl
        dec b
        jr nz, 2$
        ld (CHECK), a
        ret

; Writes the column entering at the right edge of the background.
stream_column:
        ldh a, (0x43)
        srl a
        srl a
        srl a
        add a, #21
        and a, #31
        ld l, a
        ld h, #0x98
        ld de, #32
        ld a, (FRAME)
        ld c, a
        ld b, #18
1$:     ld a, c
        and a, #15
        ld (hl), a
        add hl, de
        inc c
        dec b
        jr nz, 1$
        ret

vblank:
        push af
        push bc
        push hl
        call DMA_HRAM
        ld hl, #FRAME
        inc (hl)
        ld a, (hl)
        ldh (0x43), a           ; SCX
        and a, #1
        jr z, 1$
        ldh a, (0x42)
        inc a
        ldh (0x42), a           ; SCY every other frame
1$:     ld a, #0x20             ; directions
        ldh (0x00), a
        ldh a, (0x00)
        ldh a, (0x00)
        cpl
        and a, #0x0F
        swap a
        ld b, a
        ld a, #0x10             ; buttons
        ldh (0x00), a
        ldh a, (0x00)
        ldh a, (0x00)
        cpl
        and a, #0x0F
        or a, b
        ld (JOYPAD), a
        ld a, #0x30
        ldh (0x00), a
        ld a, #1
        ld (VBLANKED), a
        pop hl
        pop bc
        pop af
        reti

; Lines 64 on scroll twice as fast.
stat:
        push af
        ld a, (FRAME)
        add a, a
        ldh (0x43), a
        pop af
        reti

factors:
        .db 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x0F, 0xED, 0xCB, 0xA9, 0x87, 0x65, 0x43, 0x21
        .db 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x01
        .db 0x13, 0x57, 0x9B, 0xDF, 0x24, 0x68, 0xAC, 0xE0, 0x31, 0x75, 0xB9, 0xFD, 0x42, 0x86, 0xCA, 0x0E
        .db 0x5A, 0xA5, 0x3C, 0xC3, 0x69, 0x96, 0x0F, 0xF0, 0x7E, 0xE7, 0x18, 0x81, 0x2D, 0xD2, 0x4B, 0xB4
        .db 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x0F, 0xED, 0xCB, 0xA9, 0x87, 0x65, 0x43, 0x21
        .db 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x01
        .db 0x13, 0x57, 0x9B, 0xDF, 0x24, 0x68, 0xAC, 0xE0, 0x31, 0x75, 0xB9, 0xFD, 0x42, 0x86, 0xCA, 0x0E
        .db 0x5A, 0xA5, 0x3C, 0xC3, 0x69, 0x96, 0x0F, 0xF0, 0x7E, 0xE7, 0x18, 0x81, 0x2D, 0xD2, 0x4B, 0xB4
