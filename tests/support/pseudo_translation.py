#!/usr/bin/env python3
"""Writes a pseudo-translation of a Qt .ts file: every source text wrapped in ⟦ ⟧, so that a
test can tell a translated text from one that never went through the catalogue. A text with
plural forms gets the wrapped source in each of them."""
import sys
import xml.etree.ElementTree as ET

tree = ET.parse(sys.argv[1])
for message in tree.getroot().iter("message"):
    translation = message.find("translation")
    wrapped = "⟦" + message.find("source").text + "⟧"
    forms = translation.findall("numerusform")
    if forms:
        for form in forms:
            form.text = wrapped
    else:
        translation.text = wrapped
    translation.attrib.pop("type", None)
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
