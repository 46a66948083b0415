#!/usr/bin/env python3
"""Writes a pseudo-translation of a Qt .ts file: every source text wrapped in ⟦ ⟧, so that a
test can tell a translated text from one that never went through the catalogue."""
import sys
import xml.etree.ElementTree as ET

tree = ET.parse(sys.argv[1])
for message in tree.getroot().iter("message"):
    translation = message.find("translation")
    translation.text = "⟦" + message.find("source").text + "⟧"
    translation.attrib.pop("type", None)
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
