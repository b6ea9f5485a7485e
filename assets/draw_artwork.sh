#!/usr/bin/env bash
# Draws the program's artwork with ImageMagick: beaker.png, the 283 x 402
# picture behind the board, and icon.png, the 64 x 64 window icon. Run it
# again after changing a shape; the PNGs are committed beside it.
set -euo pipefail
cd "$(dirname "$0")"

# The board cells stretch over the picture: column k starts at x = 41k - 0.5
# and the rows run from y = 55 (top of row 8) to y = 388 (bottom of row 1),
# so the glass has to enclose x 36..246 and y 26..392.
row_marks=""
for k in 0 1 2 3 4 5 6 7 8; do
  y=$((55 + k * 415 / 10))
  row_marks+=" line 232,$y 245,$y"
  [[ $k -lt 8 ]] && row_marks+=" line 239,$((y + 21)) 245,$((y + 21))"
done

convert -size 283x402 xc:none \
  -fill 'rgba(176,192,208,0.95)' -stroke 'rgb(58,68,84)' -strokewidth 3 \
  -draw "roundrectangle 33,14 249,395 10,10" \
  -fill 'rgb(214,226,236)' -strokewidth 2 \
  -draw "polygon 30,9 10,3 8,6 30,19" -draw "roundrectangle 28,8 255,19 4,4" \
  -fill 'rgba(226,236,244,0.9)' -stroke none \
  -draw "rectangle 37,30 41,380" -draw "rectangle 226,40 228,372" \
  -stroke 'rgb(235,242,248)' -strokewidth 1 -draw "line 36,22 36,386" -draw "line 246,22 246,386" \
  -stroke 'rgb(58,68,84)' -draw "$row_marks" \
  +dither -colors 32 PNG8:beaker.png

convert -size 64x64 xc:none \
  -fill 'rgba(205,225,240,0.9)' -stroke 'rgb(40,52,70)' -strokewidth 2 \
  -draw "path 'M 25,6 L 39,6 L 39,24 L 56,52 Q 59,59 51,59 L 13,59 Q 5,59 8,52 L 25,24 Z'" \
  -fill 'rgb(70,170,120)' -stroke none \
  -draw "path 'M 17,40 L 47,40 L 54,52 Q 56,57 50,57 L 14,57 Q 8,57 10,52 Z'" \
  -fill 'rgb(40,52,70)' -draw "rectangle 22,4 42,8" \
  -fill 'rgb(230,40,40)' -stroke 'rgb(40,52,70)' -strokewidth 1 -draw "circle 32,46 32,51" \
  -fill white -draw "circle 24,44 24,47" -draw "circle 40,44 40,47" \
  -fill 'rgb(40,40,230)' -draw "circle 30,30 30,33" \
  -fill 'rgb(250,230,40)' -draw "circle 36,18 36,20" \
  PNG32:icon.png
