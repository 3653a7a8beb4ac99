#!/usr/bin/python3
"""The steel library's own lists exported to dBASE tables (command 50), read back with an independent
reader (dbfread, Debian's python3-dbfread).

Arguments: the drafton program, the examples folder, the folder of the example runs.
- The shipping-marks list an example makes and exports (example.girdex-dbf): one record per row of the
  list, under the table's column names.
- A list saved before its style titled the columns with the table's names, exported again by
  `drafton run` where an older table of that name lies: the older table is replaced by the list's rows.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

try:
    import dbfread
except ImportError:
    print("girdex_dbf_read_back: the dbfread module is missing; install Debian's python3-dbfread "
          "(scripts/install-deps) and run this with the system's python3", file=sys.stderr)
    sys.exit(2)

FIELDS = ["NKONSTR", "NSEK", "ELEM", "MARKA", "DLINA", "NPRO", "MASSA1", "KOLMEL", "MASEL", "NOMPAKET", "NPAKEX",
          "KODMET"]


def records(path):
    table = dbfread.DBF(str(path), encoding="cp866", char_decode_errors="strict")
    if table.field_names != FIELDS:
        raise AssertionError(f"{path}: fields {table.field_names}")
    return [dict(r) for r in table]


def row(marka, elem, npro, dlina, kolmel, massa1, masel):
    return {"NKONSTR": "", "NSEK": "", "ELEM": elem, "MARKA": marka, "DLINA": dlina, "NPRO": npro,
            "MASSA1": massa1, "KOLMEL": kolmel, "MASEL": masel, "NOMPAKET": 0, "NPAKEX": 0, "KODMET": 0}


def check(what, got, expected, faults):
    if got != expected:
        faults.append(f"{what}:\n  read     {got}\n  expected {expected}")


def main():
    drafton, examples, runs = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
    faults = []
    # Two members of one marking, L63x40x5 180 mm and L50x5 quantity 2: one row of the list.
    check("the exported shipping-marks list", records(runs / "example.girdex-dbf" / "00-000-ВО.dbf"),
          [row("РС1", "Уголок", "L63x40x5", 180, 3, 0.7, 2.1)], faults)

    with tempfile.TemporaryDirectory(prefix="girdex-dbf-") as folder:
        folder = pathlib.Path(folder)
        for suffix in (".hsp", ".json"):
            shutil.copy(examples / ("girdex-dbf-own-list" + suffix), folder)
        out = folder / "out"
        out.mkdir()
        older = out / "girdex-dbf-own-list.dbf"
        older.write_bytes(b"an older table of that name\n")
        run = subprocess.run([str(drafton), "run", "girdex-dbf-own-list.json", "--out", str(out), "--strict"],
                             cwd=folder, capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f"drafton run: {run.returncode}\n{run.stderr[-2000:]}")
        else:
            check("a list saved before its style named the table's columns",
                  records(older), [row("РС1", "Уголок", "L63x40x5", 180, 3, 0.7, 2.1)], faults)

    for f in faults:
        print(f, file=sys.stderr)
    if not faults:
        print("girdex_dbf_read_back: the lists' tables read back by dbfread", dbfread.__version__)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
