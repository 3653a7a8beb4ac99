#!/usr/bin/python3
"""Reads DXF files with an independent reader (ezdxf, Debian's python3-ezdxf) in its audit mode.

Fails when the reader had anything to repair or reports an error, when a file declares other units
than millimetres ($INSUNITS 4, $MEASUREMENT 1), or when no DXF file is given or found.
Arguments: DXF files, or folders whose *.dxf files are audited.
"""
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


def audit(path):
    faults = []
    doc, auditor = recover.readfile(str(path))
    faults += [f"read: {e.message}" for e in auditor.fixes + auditor.errors]
    again = doc.audit()
    faults += [f"audit: {e.message}" for e in again.fixes + again.errors]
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
