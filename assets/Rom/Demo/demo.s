; The stand-in cartridge the application runs under each of the six image
; names (Rom/Qrn1 .. Rom/Wtb3) until the real images are deployed. MBC5 with
; battery-backed RAM (8 KB), 16 ROM banks. All code and data sit in bank 0,
; so nothing it runs or reads by itself passes the titles' read hooks; it
; reads the banked offsets those hooks watch only where said below.
;
; The picture: a row of eight boxes, one per button (Right, Left, Up, Down,
; A, B, Select, Start from the left), each filled while its button is held; a
; sprite the cross moves; the saved counter (two hex digits) and below it the
; music number. The ending shows "END" on an inverted background.
;
; Each frame it stores the pad byte it read (Right 1, Left 2, Up 4, Down 8,
; A 16, B 32, Select 64, Start 128) at C000.
;   A       effect 1; the counter + 1 into cartridge RAM, with its check byte
;   B       effect 2 when pressed; the counter and check byte stored again in
;           every frame it is held
;   Start   the next music of 1, 2, 3, 9
;   Select  on the press: byte reads of the loop-off offsets 0x27200 and
;           0x3BC47; held for 120 frames: byte reads of the game-clear offsets
;           0x16298, 0x1621A, 0x2B818, 0x27282, 0x3D945, 0x3BC94, then the
;           ending, which lasts until power-on or, after 180 frames, the next A
; Music 1 is requested at power-on and the current number again every 60
; frames; the effect bytes get the frame's effect, 0 in frames without one.
; Every request is a single-byte store to all three titles' request bytes
; (music FFE0, FFB0, FFBA; effects FFE4, FFB2, FFBC); the stack is in work
; RAM. At power-on a counter whose check byte does not match clears the
; whole cartridge RAM.

PAD     = 0xC000                ; the pad byte of this frame
PREV    = 0xC001                ; the pad byte of the previous frame
PRESS   = 0xC002                ; bits pressed in this frame
MIDX    = 0xC003                ; index into music_table
MUSIC   = 0xC004                ; the current music number
SECOND  = 0xC005                ; frames since the last music request
SELHOLD = 0xC006                ; frames Select has been held
STATE   = 0xC007                ; 0 playing, 1 the ending
ENDCNT  = 0xC008                ; frames of the ending so far (up to 180)
EFFECT  = 0xC009                ; the effect of this frame
SPR_X   = 0xC00A
SPR_Y   = 0xC00B

COUNTER = 0xA000                ; cartridge RAM: the counter
CHECK   = 0xA001                ; and its check byte, counter XOR 0x5A

        .area _HEADER (ABS)
        .org 0x40
        reti                    ; VBlank: wakes the main loop

        .org 0x100
        nop
        jp start

        .org 0x150
start:
        di
        ld sp, #0xDFF0
1$:     ldh a, (0x44)           ; the LCD goes off in VBlank only
        cp #144
        jr c, 1$
        xor a
        ldh (0x40), a

        ld hl, #0x8000          ; tiles
        ld de, #tiles
        ld bc, #tiles_end - tiles
        call copy
        ld hl, #0x9800          ; the background map: blank
        ld bc, #0x400
        call clear
        ld hl, #0xFE00          ; every sprite hidden
        ld bc, #160
        call clear
        ld hl, #0xC000          ; the variables
        ld bc, #16
        call clear
        ld a, #0xE4
        ldh (0x47), a           ; BGP
        ldh (0x48), a           ; OBP0
        xor a
        ldh (0x42), a
        ldh (0x43), a

        ld a, #0x0A             ; cartridge RAM on, bank 0
        ld (0x0000), a
        xor a
        ld (0x4000), a
        ld a, (COUNTER)
        xor #0x5A
        ld b, a
        ld a, (CHECK)
        cp b
        jr z, 2$
        ld hl, #0xA000          ; a bad check: the RAM starts over
        ld bc, #0x2000
        call clear
        ld a, #0x5A
        ld (CHECK), a
2$:
        ld a, #84
        ld (SPR_X), a
        ld a, #96
        ld (SPR_Y), a
        ld a, #1
        ld (MUSIC), a
        call request_music
        call draw

        ld a, #0x93             ; LCD on: tiles at 8000, map 9800, sprites, background
        ldh (0x40), a
        ld a, #0x01
        ldh (0xFF), a           ; IE: VBlank
        xor a
        ldh (0x0F), a
        ei

main:
        halt
        nop
        call draw
        call read_pad
        ld (PAD), a
        ld b, a
        ld a, (PREV)
        cpl
        and b
        ld (PRESS), a
        ld a, b
        ld (PREV), a
        xor a
        ld (EFFECT), a
        ld a, (STATE)
        or a
        jr nz, 1$
        call playing
        jr 2$
1$:     call ending
2$:
        ld a, (EFFECT)
        ldh (0xE4), a
        ldh (0xB2), a
        ldh (0xBC), a
        ld a, (SECOND)
        inc a
        cp #60
        jr c, 3$
        call request_music
        xor a
3$:     ld (SECOND), a
        jr main

; One frame of the demo proper.
playing:
        ld a, (PRESS)
        bit 4, a
        jr z, 1$
        ld a, #1                ; A
        ld (EFFECT), a
        ld a, (COUNTER)
        inc a
        call store_counter
1$:
        ld a, (PRESS)
        bit 5, a
        jr z, 2$
        ld a, #2                ; B pressed
        ld (EFFECT), a
2$:
        ld a, (PAD)
        bit 5, a
        jr z, 3$
        ld a, (COUNTER)         ; B held
        call store_counter
3$:
        ld a, (PRESS)
        bit 7, a
        jr z, 4$
        ld a, (MIDX)            ; Start
        inc a
        and #3
        ld (MIDX), a
        ld e, a
        ld d, #0
        ld hl, #music_table
        add hl, de
        ld a, (hl)
        ld (MUSIC), a
        call request_music
4$:
        ld a, (PRESS)
        bit 6, a
        jr z, 5$
        call read_loop_off      ; Select pressed
5$:
        ld a, (PAD)
        bit 6, a
        jr nz, 6$
        xor a                   ; Select released
        ld (SELHOLD), a
        jr move
6$:
        ld a, (SELHOLD)
        inc a
        ld (SELHOLD), a
        cp #120
        jr nz, move
        call read_game_clear
        ld a, #1
        ld (STATE), a
        xor a
        ld (ENDCNT), a
        ld (SELHOLD), a
        ret

; The cross moves the sprite a pixel a frame.
move:
        ld a, (PAD)
        ld b, a
        ld a, (SPR_X)
        bit 0, b
        jr z, 1$
        inc a
1$:     bit 1, b
        jr z, 2$
        dec a
2$:     ld (SPR_X), a
        ld a, (SPR_Y)
        bit 2, b
        jr z, 3$
        dec a
3$:     bit 3, b
        jr z, 4$
        inc a
4$:     ld (SPR_Y), a
        ret

; One frame of the ending: after 180 frames the next A leaves it.
ending:
        ld a, (ENDCNT)
        cp #180
        jr nc, 1$
        inc a
        ld (ENDCNT), a
        ret
1$:     ld a, (PRESS)
        bit 4, a
        ret z
        xor a
        ld (STATE), a
        ld (SELHOLD), a
        ret

; The counter in a into cartridge RAM, with its check byte.
store_counter:
        ld (COUNTER), a
        xor #0x5A
        ld (CHECK), a
        ret

request_music:
        ld a, (MUSIC)
        ldh (0xE0), a
        ldh (0xB0), a
        ldh (0xBA), a
        ret

read_loop_off:
        ld a, #9
        ld (0x2000), a
        ld a, (0x7200)          ; 0x27200
        ld a, #14
        ld (0x2000), a
        ld a, (0x7C47)          ; 0x3BC47
        ld a, #1
        ld (0x2000), a
        ret

read_game_clear:
        ld a, #5
        ld (0x2000), a
        ld a, (0x6298)          ; 0x16298
        ld a, (0x621A)          ; 0x1621A
        ld a, #10
        ld (0x2000), a
        ld a, (0x7818)          ; 0x2B818
        ld a, #9
        ld (0x2000), a
        ld a, (0x7282)          ; 0x27282
        ld a, #15
        ld (0x2000), a
        ld a, (0x5945)          ; 0x3D945
        ld a, #14
        ld (0x2000), a
        ld a, (0x7C94)          ; 0x3BC94
        ld a, #1
        ld (0x2000), a
        ret

; The pad byte: directions in the low nibble, buttons in the high one.
read_pad:
        ld a, #0x20             ; the direction lines
        ldh (0x00), a
        ldh a, (0x00)
        ldh a, (0x00)
        cpl
        and #0x0F
        ld b, a
        ld a, #0x10             ; the button lines
        ldh (0x00), a
        ldh a, (0x00)
        ldh a, (0x00)
        cpl
        and #0x0F
        swap a
        or b
        ld b, a
        ld a, #0x30
        ldh (0x00), a
        ld a, b
        ret

; The picture, in VBlank: the boxes, the counter, the music number, the
; ending and the sprite.
draw:
        ld a, (PAD)
        ld b, a
        ld hl, #0x9842          ; row 2, column 2
        ld c, #8
1$:     ld a, #1
        srl b
        jr nc, 2$
        ld a, #2
2$:     ld (hl+), a
        inc hl
        dec c
        jr nz, 1$
        ld a, (COUNTER)         ; row 6, columns 9 and 10
        ld hl, #0x98C9
        call put_hex
        ld a, (MUSIC)           ; row 8
        ld hl, #0x9909
        call put_hex
        ld a, (STATE)
        or a
        jr z, 3$
        ld a, #4 + 14           ; "END" on row 12, inverted
        ld (0x9988), a
        ld a, #20
        ld (0x9989), a
        ld a, #4 + 13
        ld (0x998A), a
        ld a, #0x1B
        ldh (0x47), a
        jr 4$
3$:     xor a
        ld (0x9988), a
        ld (0x9989), a
        ld (0x998A), a
        ld a, #0xE4
        ldh (0x47), a
4$:     ld hl, #0xFE00
        ld a, (SPR_Y)
        ld (hl+), a
        ld a, (SPR_X)
        ld (hl+), a
        ld a, #3
        ld (hl+), a
        xor a
        ld (hl), a
        ret

; a as two hex digit tiles at hl and hl + 1.
put_hex:
        ld b, a
        swap a
        and #0x0F
        add a, #4
        ld (hl+), a
        ld a, b
        and #0x0F
        add a, #4
        ld (hl), a
        ret

; bc bytes from de to hl.
copy:
        ld a, (de)
        ld (hl+), a
        inc de
        dec bc
        ld a, b
        or c
        jr nz, copy
        ret

; bc zero bytes from hl.
clear:
        xor a
        ld (hl+), a
        dec bc
        ld a, b
        or c
        jr nz, clear
        ret

music_table:
        .db 1, 2, 3, 9

; 2 bits a pixel, colour 3 on colour 0.
tiles:
        .db 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00  ; 0: blank
        .db 0xFF, 0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF, 0xFF  ; 1: a button's box, released
        .db 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF  ; 2: a button's box, held
        .db 0x3C, 0x3C, 0x7E, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x7E, 0x3C, 0x3C  ; 3: the sprite
        .db 0x3C, 0x3C, 0x66, 0x66, 0x6E, 0x6E, 0x76, 0x76, 0x66, 0x66, 0x66, 0x66, 0x3C, 0x3C, 0x00, 0x00  ; 4: 0
        .db 0x18, 0x18, 0x38, 0x38, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x7E, 0x7E, 0x00, 0x00  ; 5: 1
        .db 0x3C, 0x3C, 0x66, 0x66, 0x06, 0x06, 0x0C, 0x0C, 0x30, 0x30, 0x60, 0x60, 0x7E, 0x7E, 0x00, 0x00  ; 6: 2
        .db 0x3C, 0x3C, 0x66, 0x66, 0x06, 0x06, 0x1C, 0x1C, 0x06, 0x06, 0x66, 0x66, 0x3C, 0x3C, 0x00, 0x00  ; 7: 3
        .db 0x0C, 0x0C, 0x1C, 0x1C, 0x3C, 0x3C, 0x6C, 0x6C, 0x7E, 0x7E, 0x0C, 0x0C, 0x0C, 0x0C, 0x00, 0x00  ; 8: 4
        .db 0x7E, 0x7E, 0x60, 0x60, 0x7C, 0x7C, 0x06, 0x06, 0x06, 0x06, 0x66, 0x66, 0x3C, 0x3C, 0x00, 0x00  ; 9: 5
        .db 0x3C, 0x3C, 0x66, 0x66, 0x60, 0x60, 0x7C, 0x7C, 0x66, 0x66, 0x66, 0x66, 0x3C, 0x3C, 0x00, 0x00  ; 10: 6
        .db 0x7E, 0x7E, 0x66, 0x66, 0x0C, 0x0C, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00, 0x00  ; 11: 7
        .db 0x3C, 0x3C, 0x66, 0x66, 0x66, 0x66, 0x3C, 0x3C, 0x66, 0x66, 0x66, 0x66, 0x3C, 0x3C, 0x00, 0x00  ; 12: 8
        .db 0x3C, 0x3C, 0x66, 0x66, 0x66, 0x66, 0x3E, 0x3E, 0x06, 0x06, 0x66, 0x66, 0x3C, 0x3C, 0x00, 0x00  ; 13: 9
        .db 0x18, 0x18, 0x3C, 0x3C, 0x66, 0x66, 0x7E, 0x7E, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x00, 0x00  ; 14: A
        .db 0x7C, 0x7C, 0x66, 0x66, 0x66, 0x66, 0x7C, 0x7C, 0x66, 0x66, 0x66, 0x66, 0x7C, 0x7C, 0x00, 0x00  ; 15: B
        .db 0x3C, 0x3C, 0x66, 0x66, 0x60, 0x60, 0x60, 0x60, 0x60, 0x60, 0x66, 0x66, 0x3C, 0x3C, 0x00, 0x00  ; 16: C
        .db 0x78, 0x78, 0x6C, 0x6C, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x6C, 0x6C, 0x78, 0x78, 0x00, 0x00  ; 17: D
        .db 0x7E, 0x7E, 0x60, 0x60, 0x60, 0x60, 0x7C, 0x7C, 0x60, 0x60, 0x60, 0x60, 0x7E, 0x7E, 0x00, 0x00  ; 18: E
        .db 0x7E, 0x7E, 0x60, 0x60, 0x60, 0x60, 0x7C, 0x7C, 0x60, 0x60, 0x60, 0x60, 0x60, 0x60, 0x00, 0x00  ; 19: F
        .db 0x66, 0x66, 0x76, 0x76, 0x7E, 0x7E, 0x7E, 0x7E, 0x6E, 0x6E, 0x66, 0x66, 0x66, 0x66, 0x00, 0x00  ; 20: N
tiles_end:
