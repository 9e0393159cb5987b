"""Takes an SVG sheet apart into documents that each draw one piece around its own origin."""

import copy
import re
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

PIECE = "data-picture"
PLACING = {"transform", "display"}
NOT_INHERITED = PLACING | {"id", "opacity", "clip-path", "mask", "filter", "x", "y", "width", "height", "viewBox"}
REFERENCE = re.compile(r"""(?:href="|url\(\s*(?:'|"|&quot;)?)#([^\s"')&]+)""")


def markup(element):
    return ET.tostring(element, encoding="unicode").strip()


class Sheet:
    def __init__(self, root):
        self.pieces = [element for element in root.iter() if PIECE in element.attrib]
        self._parents = {child: parent for parent in root.iter() for child in parent}
        self._styles = "".join(markup(style) for style in root.iter(f"{{{SVG}}}style"))
        self._by_id = {}
        for element in root.iter():
            self._by_id.setdefault(element.get("id"), element)

    def drawing(self, piece):
        """The piece with only the definitions that it uses, so that editing one piece leaves the others baked."""
        group = copy.deepcopy(piece)
        group.attrib = {name: value for name, value in piece.items() if name not in PLACING and name != "id"}
        for parent in list(group.iter()):
            parent[:] = [child for child in parent if PIECE not in child.attrib]
        for ancestor in self._ancestors(piece):
            wrapper = ET.Element(f"{{{SVG}}}g", {n: v for n, v in ancestor.items() if n not in NOT_INHERITED})
            wrapper.append(group)
            group = wrapper
        body = self._styles + markup(group)
        return f"<defs>{self._definitions(body)}</defs>{body}"

    def inherited(self, piece, name, default):
        return next((each.get(name) for each in (piece, *self._ancestors(piece)) if name in each.attrib), default)

    def _ancestors(self, element):
        while (element := self._parents.get(element)) is not None:
            yield element

    def _definitions(self, body):
        found, wanted = {}, REFERENCE.findall(body)
        while wanted:
            name = wanted.pop()
            if name in self._by_id and name not in found:
                found[name] = markup(self._by_id[name])
                wanted += REFERENCE.findall(found[name])
        return "".join(found.values())
