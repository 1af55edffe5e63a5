#!/bin/sh
# Renders the program's pictures from the SVG sources in src/ and checks that
# each PNG has the size the windows expect and 8-bit RGBA pixels, since the
# image control draws them with their transparency. Also makes icon.ico, the
# Windows executable's icon, from the same icon pictures and a 256-pixel one.
set -eu
cd "$(dirname "$0")"

render() { # source width height output
    rsvg-convert --width="$2" --height="$3" --output="$4" "src/$1"
}

render icon_small.svg 16 16 icon_16.png
render icon_small.svg 24 24 icon_24.png
for size in 32 48 64 128; do
    render icon.svg "$size" "$size" "icon_$size.png"
done
render placeholder.svg 2048 2048 placeholder.png
render about_logo1.svg 150 107 about_logo1.png
render about_logo2.svg 236 122 about_logo2.png
render arrow_down.svg 20 12 arrow_down.png
render check_mark.svg 18 18 check_mark.png

if command -v optipng >/dev/null 2>&1; then
    # Smaller files, with the colour type and depth kept: the check below wants RGBA.
    optipng -quiet -o5 -nb -nc -np ./*.png
fi

# The .ico holds the PNG pictures as they are, which Windows reads from Vista on.
big=$(mktemp --suffix=.png)
trap 'rm -f "$big"' EXIT
render icon.svg 256 256 "$big"
python3 - icon.ico icon_16.png icon_24.png icon_32.png icon_48.png icon_64.png \
    icon_128.png "$big" <<'PY'
import struct, sys
pictures = [open(path, "rb").read() for path in sys.argv[2:]]
offset = 6 + 16 * len(pictures)
head = struct.pack("<HHH", 0, 1, len(pictures))
for png in pictures:
    width, height = struct.unpack(">II", png[16:24])
    head += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), offset)
    offset += len(png)
with open(sys.argv[1], "wb") as ico:
    ico.write(head + b"".join(pictures))
PY

python3 - ./*.png icon.ico <<'PY'
import struct, sys
expected = {
    "icon_16.png": (16, 16), "icon_24.png": (24, 24), "icon_32.png": (32, 32),
    "icon_48.png": (48, 48), "icon_64.png": (64, 64), "icon_128.png": (128, 128),
    "placeholder.png": (2048, 2048),
    "about_logo1.png": (150, 107), "about_logo2.png": (236, 122),
    "arrow_down.png": (20, 12), "check_mark.png": (18, 18),
}
failed = False
for path in sys.argv[1:]:
    name = path.rsplit("/", 1)[-1]
    if name == "icon.ico":
        with open(path, "rb") as f:
            data = f.read()
        count = struct.unpack("<H", data[4:6])[0]
        sizes = [data[6 + 16 * i] or 256 for i in range(count)]
        if data[:4] != b"\0\0\1\0" or sizes != [16, 24, 32, 48, 64, 128, 256]:
            print(f"{name}: sizes {sizes}, expected 16 to 256 pixels"); failed = True
        continue
    with open(path, "rb") as f:
        head = f.read(33)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        print(f"{name}: not a PNG file"); failed = True; continue
    width, height, depth, colour = struct.unpack(">IIBB", head[16:26])
    if (width, height) != expected.get(name, (width, height)) or depth != 8 or colour != 6:
        print(f"{name}: {width}x{height}, bit depth {depth}, colour type {colour};"
              f" expected {expected.get(name)} 8-bit RGBA")
        failed = True
missing = (set(expected) | {"icon.ico"}) - {p.rsplit("/", 1)[-1] for p in sys.argv[1:]}
for name in sorted(missing):
    print(f"{name}: missing"); failed = True
sys.exit(1 if failed else 0)
PY
echo "Pictures rendered."
