#!/usr/bin/python3
"""Makes the pictures, fonts and sounds of the package, or a contact sheet of some of them."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import ArtError, package, sheet
from pipeline.modules import Workshop


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    packing = commands.add_parser("package", help="bring a package folder up to date")
    packing.add_argument("folder", type=Path)
    showing = commands.add_parser("sheet", help="lay out the pictures of some modules on one page")
    showing.add_argument("page", type=Path, help="the PNG file to write")
    showing.add_argument("modules", nargs="+", help="module names or their beginnings, such as interface/shared")
    showing.add_argument("--only", default="", metavar="REGEX", help="keep the pictures whose names match")
    showing.add_argument("--zoom", type=float, default=1, help="1 shows the 2x set pixel for pixel")
    arguments = parser.parse_args()

    workshop = Workshop(Path(__file__).resolve().parent)
    try:
        if arguments.command == "package":
            package.update(workshop, arguments.folder)
        else:
            sheet.write(workshop, arguments.modules, arguments.only, arguments.zoom, arguments.page)
    except ArtError as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
