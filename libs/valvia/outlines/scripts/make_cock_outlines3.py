#!/usr/bin/env python3
"""Writes cock_line3.outl and cock_line45.outl: the ball valve's fixed front views of product lines 3, 4
and 5. Run once; the output is kept in the tree. Every outline checks its counts and extents as it is made.
Frame: origin at the centre of the left end face, x along the pipe axis, y toward the drive."""
import os

import cock3_big
import cock3_dy400
import cock3_dy500
import cock3_small
import cock45


def write(path, title, outlines):
    out = [title]
    for o in outlines:
        out.extend(o.texts())
    with open(path, 'w') as fh:
        fh.write('\n'.join(out))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(here, '..', 'cock_line3.outl'),
          "# The ball valve's fixed front views of product line 3 (made by scripts/make_cock_outlines3.py).\n",
          cock3_small.outlines() + cock3_dy400.outlines() + cock3_dy500.outlines() + cock3_big.outlines())
    write(os.path.join(here, '..', 'cock_line45.outl'),
          "# The ball valve's fixed front views of product lines 4 and 5 (made by scripts/make_cock_outlines3.py).\n",
          cock45.outlines())


if __name__ == '__main__':
    main()
