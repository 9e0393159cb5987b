"""SVG pictures and sheets, baked to PNG or JPEG with a sidecar for pivot, border and density."""

import io
import xml.etree.ElementTree as ET

from PIL import Image, ImageFilter

import sheets
from job import BakeError, Job, numbers, run

PIXELS_PER_UNIT = 100
MARGIN = 2  # clear texture pixels around a cropped piece, so that its edge is smooth when it turns
REACH = 3072  # how far from its origin a piece may paint
PROBE_STEP = 6  # sheet pixels to one pixel of the rough drawing that finds a piece
JPEG_QUALITY = 92


def jobs(source, path):
    try:
        root = ET.parse(source).getroot()
    except ET.ParseError as error:
        raise BakeError(str(error)) from None
    sheet = sheets.Sheet(root)
    if not sheet.pieces:
        _, _, width, height = numbers("viewBox", root.get("viewBox", ""), 4)
        inputs = {"svg": source, "size": (width, height), **layout(sheet, root)}
        has_sidecar = inputs["border"] is not None or inputs["density"] != 1
        return [Job(source, outputs(path.with_suffix(""), has_sidecar), bake_whole, inputs)]
    return [Job(source, outputs(path.parent / piece.get(sheets.PIECE), True), bake_piece,
                {"drawing": sheet.drawing(piece), "box": four_numbers(piece, "data-box"), **layout(sheet, piece)})
            for piece in sheet.pieces]


def outputs(name, has_sidecar):
    if name.parts[0] == "streaming":
        return [str(name) if name.suffix in (".jpg", ".png") else f"{name}.png"]
    return [f"{name}.png", f"{name}.yaml"] if has_sidecar else [f"{name}.png"]


def layout(sheet, element):
    [density] = numbers("data-density", sheet.inherited(element, "data-density", 1), 1)
    if density <= 0:
        raise BakeError("data-density must be above 0")
    return {"density": density, "border": four_numbers(element, "data-border")}


def four_numbers(element, attribute):
    return numbers(attribute, element.get(attribute), 4) if attribute in element.attrib else None


def bake_whole(picture, sidecar=None, *, svg, size, density, border):
    width, height = (max(1, round(side * density)) for side in size)
    save(rasterize(svg.read_bytes(), "--width", width, "--height", height), picture)
    if sidecar:
        write_sidecar(sidecar, (0.5, 0.5), border, density, margin=0)


def bake_piece(picture, sidecar=None, *, drawing, box, density, border):
    left, top, width, height = (round(value * density) for value in box or rough_box(drawing))
    image = draw(drawing, left, top, width, height, density)
    if not box:
        x0, y0, x1, y1 = painted_area(image)
        image = image.crop((x0 - MARGIN, y0 - MARGIN, x1 + MARGIN, y1 + MARGIN))
        left, top = left + x0 - MARGIN, top + y0 - MARGIN
    save(image, picture)
    if sidecar:
        write_sidecar(sidecar, (-left / image.width, 1 + top / image.height), border, density, 0 if box else MARGIN)


def rough_box(drawing):
    """A box that safely holds all that the piece paints."""
    reach, slack = REACH // PROBE_STEP, 4
    x0, y0, x1, y1 = painted_area(draw(drawing, -reach, -reach, 2 * reach, 2 * reach, 1 / PROBE_STEP))
    if min(x0, y0) == 0 or max(x1, y1) == 2 * reach:
        raise BakeError(f"paints more than {REACH} pixels from its origin; give it a data-box")
    return [PROBE_STEP * value
            for value in (x0 - reach - slack, y0 - reach - slack, x1 - x0 + 2 * slack, y1 - y0 + 2 * slack)]


def painted_area(image):
    area = image.getchannel("A").getbbox()
    if not area:
        raise BakeError("paints nothing; a clear piece needs a data-box")
    return area


def draw(drawing, left, top, width, height, scale):
    """Draws the given rectangle of texture pixels, of which there are `scale` to a pixel of the sheet."""
    view = " ".join(str(value / scale) for value in (left, top, width, height))
    return rasterize(f'<svg xmlns="{sheets.SVG}" width="{width}" height="{height}" viewBox="{view}">{drawing}</svg>'
                     .encode())


def rasterize(svg, *options):
    return Image.open(io.BytesIO(run("rsvg-convert", *options, stdin=svg).stdout)).convert("RGBA")


def save(image, file):
    if file.suffix == ".jpg":
        paper = Image.new("RGBA", image.size, "white")
        Image.alpha_composite(paper, image).convert("RGB").save(file, quality=JPEG_QUALITY, subsampling=0)
    else:
        bleed(image).save(file, compress_level=3)


def bleed(image):
    """Gives clear pixels the colour of their painted neighbours; left black, filtering would show a dark fringe."""
    alpha = image.getchannel("A")
    if alpha.getextrema()[0] > 0:
        return image
    painted = alpha.point(lambda value: 255 if value else 0)
    solid = image.copy()
    solid.putalpha(painted)
    spread = solid.convert("RGBa").filter(ImageFilter.BoxBlur(MARGIN)).convert("RGBA")
    spread.putalpha(0)
    return Image.composite(image, spread, painted)


def write_sidecar(file, pivot, border, density, margin):
    lines = [f"pivot: [{pivot[0]:.6f}, {pivot[1]:.6f}]", f"pixelsPerUnit: {PIXELS_PER_UNIT * density:g}"]
    if border:
        left, top, right, bottom = (round(edge * density) + margin for edge in border)
        lines.append(f"border: [{left}, {bottom}, {right}, {top}]")
    file.write_text("\n".join(lines) + "\n")
