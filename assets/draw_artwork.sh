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
  -fill 'rgba(176,192,208,0.95)' -stroke none \
  -draw "roundrectangle 33,20 249,395 10,10" \
  -draw "polygon 33,20 14,10 33,28" \
  -fill 'rgba(226,236,244,0.9)' \
  -draw "rectangle 37,34 42,380" -draw "rectangle 226,40 229,372" \
  -fill none -stroke 'rgb(58,68,84)' -strokewidth 3 \
  -draw "path 'M 33,28 L 33,385 Q 33,395 43,395 L 239,395 Q 249,395 249,385 L 249,20'" \
  -draw "path 'M 33,28 L 12,10 Q 9,7 14,7 L 255,7 Q 259,7 259,11 L 259,16 Q 259,20 255,20 L 249,20'" \
  -stroke 'rgb(235,242,248)' -strokewidth 1 \
  -draw "line 36,30 36,383" -draw "line 246,24 246,383" -draw "line 16,10 254,10" \
  -stroke 'rgb(58,68,84)' -strokewidth 1 -draw "$row_marks" \
  -colors 32 PNG8:beaker.png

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
