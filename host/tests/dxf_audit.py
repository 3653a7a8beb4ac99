#!/usr/bin/python3
"""Reads DXF files with an independent reader (ezdxf, Debian's python3-ezdxf) in its audit mode.

Fails when the reader had anything to repair or reports an error, when a file declares other units
than millimetres ($INSUNITS 4, $MEASUREMENT 1), when two objects share a handle or $HANDSEED is not
above every handle, when the model space after the audit lacks an entity the file holds (a hole
circle, say), or when no DXF file is given or found.
Arguments: DXF files, or folders whose *.dxf files are audited.
"""
import collections
import pathlib
import sys

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("dxf_audit: the ezdxf module is missing; install Debian's python3-ezdxf (scripts/install-deps) "
          "and run this with the system's python3", file=sys.stderr)
    sys.exit(2)


def files(arguments):
    for a in arguments:
        p = pathlib.Path(a)
        if p.is_dir():
            yield from sorted(p.glob("*.dxf"))
        else:
            yield p


def raw_groups(path):
    lines = pathlib.Path(path).read_text(encoding="cp1251", errors="replace").split("\n")
    return [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]


def handle_faults(groups):
    """Handles as the file writes them (code 5, and 105 of a DIMSTYLE), read without ezdxf."""
    faults, handles, kind, seed, section = [], [], None, None, None
    for i, (code, value) in enumerate(groups):
        if code == "0":
            kind = value
        elif code == "2" and kind == "SECTION":
            section = value
        elif code == "9" and value == "$HANDSEED" and i + 1 < len(groups):
            seed = int(groups[i + 1][1], 16)
        elif section != "HEADER" and (code == "5" or (code == "105" and kind == "DIMSTYLE")):
            handles.append((int(value, 16), kind))
    count = collections.Counter(h for h, _ in handles)
    for h, k in sorted({(h, k) for h, k in handles if count[h] > 1}):
        faults.append(f"handle {h:X} given twice ({k} among them)")
    if seed is None:
        faults.append("no $HANDSEED")
    elif handles and seed <= max(h for h, _ in handles):
        faults.append(f"$HANDSEED {seed:X} not above the last handle {max(h for h, _ in handles):X}")
    return faults


def entities_in_file(groups):
    out, section = collections.Counter(), None
    for i, (code, value) in enumerate(groups):
        if code == "0" and value == "SECTION" and i + 1 < len(groups):
            section = groups[i + 1][1]
        elif code == "0" and section == "ENTITIES" and value not in ("ENDSEC", "VERTEX", "SEQEND"):
            out[value] += 1
    return out


def audit(path):
    groups = raw_groups(path)
    faults = handle_faults(groups)
    doc, auditor = recover.readfile(str(path))
    faults += [f"read: {e.message}" for e in auditor.fixes + auditor.errors]
    again = doc.audit()
    faults += [f"audit: {e.message}" for e in again.fixes + again.errors]
    kept = collections.Counter(e.dxftype() for e in doc.modelspace())
    for kind, n in entities_in_file(groups).items():
        if kept[kind] != n:
            faults.append(f"{n} {kind} in the file, {kept[kind]} in the model space after the audit")
    for name, value in (("$INSUNITS", 4), ("$MEASUREMENT", 1)):
        if doc.header.get(name) != value:
            faults.append(f"{name} is {doc.header.get(name)!r}, not {value}")
    return faults


def main():
    found = list(files(sys.argv[1:]))
    if not found:
        print("dxf_audit: no DXF file to audit", file=sys.stderr)
        return 1
    failed = False
    for path in found:
        faults = audit(path)
        for f in faults:
            print(f"{path}: {f}", file=sys.stderr)
        failed = failed or bool(faults)
    if not failed:
        print(f"dxf_audit: {len(found)} file(s) read by ezdxf {ezdxf.__version__} with nothing to repair")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
