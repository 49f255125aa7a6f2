; Picture scenes for the line renderer. The scene number is read from the
; button lines at start (A 1, B 2, Select 4, Start 8; gbrun --pad 0xN0 picks
; scene N). Every scene uses the same eight tiles and the same two maps:
;   tiles 0-3: pattern tiles, colour of pixel (px, py) = ((px>>1) + (py>>2) + t) & 3
;   tiles 4-7: solid colour 0-3
;   map 9800 (background): tile (tx + (tx>>2) + 3*ty) & 3
;   map 9C00 (window):     tile (tx + 2*ty + 1) & 3
; A scene is a register script (FF00 + offset, value; offset 0 ends it), a
; sprite list (OAM index, Y, X, tile, attributes; 0xFF ends it) and an extra
; setup routine. Then the program halts with interrupts on; the VBlank and
; STAT handlers do the mid-frame work of scenes 9, 10, 12 and 13.

SCENE = 0x81                    ; high RAM: the scene number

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
        ldh (0xFF), a           ; no interrupt enabled
        ld a, #0x10
        ldh (0x00), a           ; select the buttons
        ldh a, (0x00)
        cpl
        and a, #0x0F
        cp a, #SCENES
        jr c, 1$
        xor a
1$:     ldh (SCENE), a

        ld de, #tiles
        ld hl, #0x8000
        ld b, #128
        call copy
        call fill_maps
        ld hl, #0xFE00          ; OAM: every entry at X = 0 (hidden)
        ld b, #160
        xor a
2$:     ld (hl+), a
        dec b
        jr nz, 2$
        ld a, #0xE4             ; palettes: colour n is shade n
        ldh (0x47), a
        ldh (0x48), a
        ldh (0x49), a
        xor a
        ldh (0x42), a
        ldh (0x43), a
        ldh (0x4A), a
        ldh (0x4B), a

        ldh a, (SCENE)          ; hl = scenes + 6 * scene
        ld l, a
        add a, a
        add a, l
        add a, a
        ld e, a
        ld d, #0
        ld hl, #scenes
        add hl, de
        call next_word
        push hl
        ld h, b
        ld l, c
        call load_regs
        pop hl
        call next_word
        push hl
        ld h, b
        ld l, c
        call load_sprites
        pop hl
        call next_word
        ld h, b
        ld l, c
        call call_hl
        ei
loop:
        halt
        jr loop

call_hl:
        jp (hl)

; bc = the word at hl; hl moves past it.
next_word:
        ld a, (hl+)
        ld c, a
        ld a, (hl+)
        ld b, a
        ret

; Copies b bytes from de to hl.
copy:
        ld a, (de)
        inc de
        ld (hl+), a
        dec b
        jr nz, copy
        ret

; Background map: (tx + (tx>>2) + 3*ty) & 3; window map: (tx + 2*ty + 1) & 3.
fill_maps:
        ld hl, #0x9800
        ld d, #0                ; 3 * ty
        ld e, #32
1$:     ld c, #0                ; tx
2$:     ld a, c
        srl a
        srl a
        add a, c
        add a, d
        and a, #3
        ld (hl+), a
        inc c
        ld a, c
        cp a, #32
        jr nz, 2$
        ld a, d
        add a, #3
        ld d, a
        dec e
        jr nz, 1$
        ld hl, #0x9C00
        ld d, #1                ; 2 * ty + 1
        ld e, #32
3$:     ld c, #0
4$:     ld a, c
        add a, d
        and a, #3
        ld (hl+), a
        inc c
        ld a, c
        cp a, #32
        jr nz, 4$
        ld a, d
        add a, #2
        ld d, a
        dec e
        jr nz, 3$
        ret

load_regs:
        ld a, (hl+)
        or a, a
        ret z
        ld c, a
        ld a, (hl+)
        ldh (c), a
        jr load_regs

load_sprites:
        ld a, (hl+)
        cp a, #0xFF
        ret z
        add a, a
        add a, a
        ld e, a
        ld d, #0xFE
        ld b, #4
1$:     ld a, (hl+)
        ld (de), a
        inc e
        dec b
        jr nz, 1$
        jr load_sprites

no_extra:
        ret

; Scene 11: signed tile numbers. Map rows 16-31 get tile numbers 0x80-0x83
; (tile data at 8800, the pattern tiles rotated by two); tile data at 9000 for
; 0-3 is rotated by one: tile t there is pattern tile (t + 1) & 3.
extra_signed:
        ld de, #tiles + 16
        ld hl, #0x9000
        ld b, #48
        call copy
        ld de, #tiles
        ld b, #16
        call copy
        ld de, #tiles + 32
        ld hl, #0x8800
        ld b, #32
        call copy
        ld de, #tiles
        ld b, #32
        call copy
        ld hl, #0x9A00
        ld bc, #0x0200
1$:     set 7, (hl)
        inc hl
        dec c
        jr nz, 1$
        dec b
        jr nz, 1$
        ret

vblank:
        push af
        ldh a, (SCENE)
        cp a, #13
        jr nz, 3$
        ld a, #40               ; scene 13: the sprite back at X 40
        ld (0xFE01), a
        jr 2$
3$:     cp a, #10
        jr nz, 1$
        ld a, #0x97             ; scene 10: back to 8x16 sprites for the next frame
        ldh (0x40), a
        jr 2$
1$:     cp a, #12
        jr nz, 2$
        ldh a, (0x43)           ; scene 12: scroll one pixel per frame
        inc a
        ldh (0x43), a
2$:     pop af
        reti

stat:
        push af
        ldh a, (SCENE)
        cp a, #10
        jr z, stat_height
        cp a, #13
        jr z, stat_move
        ldh a, (0x44)           ; scene 9: window off at line 60, on again at 80
        cp a, #60
        jr nz, 1$
        ldh a, (0x40)
        and a, #0xDF
        ldh (0x40), a
        ld a, #80
        ldh (0x45), a
        jr 2$
1$:     ldh a, (0x40)
        or a, #0x20
        ldh (0x40), a
        ld a, #60
        ldh (0x45), a
2$:     pop af
        reti

; Scene 10: entered at the start of line 50's sprite selection (LYC); waits
; until the selection is done (156 clocks from the dispatch, the selection
; ends after 80) and switches to 8x8 sprites before the line is drawn.
stat_height:
        ld a, #5
1$:     dec a
        jr nz, 1$
        ld a, #0x93
        ldh (0x40), a
        pop af
        reti

; Scene 13: entered at the start of line 59 (LYC); once line 59's sprites are
; selected it moves sprite 0 from X 40 to X 80 in OAM.
stat_move:
        ld a, #5
1$:     dec a
        jr nz, 1$
        ld a, #80
        ld (0xFE01), a
        pop af
        reti

tiles:
        .db 0x33, 0x0F, 0x33, 0x0F, 0x33, 0x0F, 0x33, 0x0F, 0xCC, 0x3C, 0xCC, 0x3C, 0xCC, 0x3C, 0xCC, 0x3C
        .db 0xCC, 0x3C, 0xCC, 0x3C, 0xCC, 0x3C, 0xCC, 0x3C, 0x33, 0xF0, 0x33, 0xF0, 0x33, 0xF0, 0x33, 0xF0
        .db 0x33, 0xF0, 0x33, 0xF0, 0x33, 0xF0, 0x33, 0xF0, 0xCC, 0xC3, 0xCC, 0xC3, 0xCC, 0xC3, 0xCC, 0xC3
        .db 0xCC, 0xC3, 0xCC, 0xC3, 0xCC, 0xC3, 0xCC, 0xC3, 0x33, 0x0F, 0x33, 0x0F, 0x33, 0x0F, 0x33, 0x0F
        .db 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .db 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00
        .db 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF
        .db 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF

SCENES = 14
scenes:
        .dw regs0, no_sprites, no_extra
        .dw regs1, no_sprites, no_extra
        .dw regs2, no_sprites, no_extra
        .dw regs3, no_sprites, no_extra
        .dw regs4, no_sprites, no_extra
        .dw regs5, sprites5, no_extra
        .dw regs6, sprites6, no_extra
        .dw regs7, sprites7, no_extra
        .dw regs8, sprites8, no_extra
        .dw regs9, no_sprites, no_extra
        .dw regs10, sprites10, no_extra
        .dw regs11, no_sprites, extra_signed
        .dw regs12, no_sprites, no_extra
        .dw regs13, sprites13, no_extra

; 0: background scrolled across both wrap edges.
regs0:  .db 0x40, 0x91, 0x43, 237, 0x42, 200, 0
; 1: window from column 40 (WX 47), line 30, over a scrolled background.
regs1:  .db 0x40, 0xF1, 0x43, 5, 0x42, 3, 0x4B, 47, 0x4A, 30, 0
; 2: WX 3: the window starts at column 0 with its column 4; from line 100.
regs2:  .db 0x40, 0xF1, 0x4B, 3, 0x4A, 100, 0
; 3: background off (colour 0 through a reversed BGP), window at 80, 50.
regs3:  .db 0x40, 0xF0, 0x47, 0x1B, 0x4B, 87, 0x4A, 50, 0
; 4: WX 167: no window at all.
regs4:  .db 0x40, 0xF1, 0x4B, 167, 0x4A, 0, 0
; 5: 8x8 sprites: priorities, equal X, flips, screen edges.
regs5:  .db 0x40, 0x93, 0x48, 0xD2, 0x49, 0x4B, 0
; 6: 8x16 sprites and their flips over a blank background.
regs6:  .db 0x40, 0x97, 0x47, 0x00, 0
; 7: all three palettes remapped.
regs7:  .db 0x40, 0x93, 0x47, 0x6C, 0x48, 0xD2, 0x49, 0x4B, 0
; 8: ten sprites per line.
regs8:  .db 0x40, 0x93, 0x47, 0x00, 0
; 9: full-width window from line 20, switched off for lines 60-79 (LYC).
regs9:  .db 0x40, 0xF1, 0x4B, 7, 0x4A, 20, 0x45, 60, 0x41, 0x40, 0x0F, 0x00, 0xFF, 0x02, 0
; 10: 8x16 sprite whose height changes to 8 between selection and drawing.
regs10: .db 0x40, 0x97, 0x47, 0x00, 0x45, 50, 0x41, 0x40, 0x0F, 0x00, 0xFF, 0x03, 0
; 11: signed tile numbers (tile data at 9000).
regs11: .db 0x40, 0x81, 0
; 12: background scrolling by one pixel per frame.
regs12: .db 0x40, 0x91, 0x0F, 0x00, 0xFF, 0x01, 0
; 13: a sprite moved in OAM between two of its lines.
regs13: .db 0x40, 0x93, 0x47, 0x00, 0x45, 59, 0x41, 0x40, 0x0F, 0x00, 0xFF, 0x03, 0

no_sprites:
        .db 0xFF
;               index, Y, X, tile, attributes
sprites5:
        .db 0, 30, 20, 7, 0x00          ; over the background
        .db 1, 30, 60, 0, 0x90          ; behind the background, OBP1
        .db 2, 50, 100, 7, 0x00         ; equal X: the lower index is on top
        .db 3, 50, 100, 6, 0x10
        .db 4, 70, 130, 5, 0x00         ; overlapping: the smaller X is on top
        .db 5, 74, 126, 6, 0x10
        .db 6, 90, 144, 7, 0x00         ; a behind-background sprite over it
        .db 7, 90, 140, 5, 0x80
        .db 8, 110, 30, 1, 0x20         ; flipped across, down, both
        .db 9, 110, 50, 1, 0x40
        .db 10, 110, 70, 1, 0x60
        .db 11, 130, 4, 0, 0x00         ; partly off the left edge
        .db 12, 130, 165, 0, 0x00       ; partly off the right edge
        .db 0xFF
sprites6:
        .db 0, 40, 20, 2, 0x00
        .db 1, 40, 40, 2, 0x20
        .db 2, 40, 60, 2, 0x40
        .db 3, 40, 80, 2, 0x60
        .db 4, 40, 100, 3, 0x00         ; odd tile: bit 0 is ignored
        .db 5, 80, 20, 0, 0x40
        .db 0xFF
sprites7:
        .db 0, 60, 60, 0, 0x00
        .db 1, 60, 80, 0, 0x10
        .db 0xFF
sprites8:
        .db 0, 50, 0, 7, 0x00           ; X 0 and X 168 are not on the line
        .db 1, 50, 168, 7, 0x00
        .db 2, 50, 150, 6, 0x00         ; ten sprites on lines 34-41
        .db 3, 50, 140, 6, 0x00
        .db 4, 50, 130, 6, 0x00
        .db 5, 50, 120, 6, 0x00
        .db 6, 50, 110, 6, 0x00
        .db 7, 50, 100, 6, 0x00
        .db 8, 50, 90, 6, 0x00
        .db 9, 50, 80, 6, 0x00
        .db 10, 50, 70, 6, 0x00
        .db 11, 50, 60, 6, 0x00
        .db 12, 54, 10, 7, 0x00         ; eleventh on lines 38-41, alone on 42-45
        .db 13, 90, 10, 7, 0x00
        .db 0xFF
sprites10:
        .db 0, 56, 50, 0, 0x40
        .db 0xFF
sprites13:
        .db 0, 72, 40, 0, 0x00
        .db 0xFF
