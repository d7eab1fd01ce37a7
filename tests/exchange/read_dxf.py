"""Reads a DXF file with ezdxf, audits it and prints what it read.

Output, one record per line, fields separated by tabs:
  READER <ezdxf version>
  AUDIT <errors> <fixes>
  ERROR <code> <message>      (one per audit error)
  FIX <code> <message>        (one per audit fix)
  UNITS <$INSUNITS>
  LWPOLYLINE <handle> <layer> <colour> <closed> <x,y,bulge> ...
  LINE <handle> <layer> <x1,y1> <x2,y2> <thickness>
  TEXT <handle> <layer> <x,y> <height> <rotation> <text>
Entities come in the order of the model space. Numbers are printed with
repr(), which reads back to the same double.
"""
import sys

import ezdxf


def number(x):
    return repr(float(x))


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    out = [f"READER\t{ezdxf.__version__}",
           f"AUDIT\t{len(auditor.errors)}\t{len(auditor.fixes)}"]
    for error in auditor.errors:
        out.append(f"ERROR\t{error.code}\t{error.message}")
    for fix in auditor.fixes:
        out.append(f"FIX\t{fix.code}\t{fix.message}")
    out.append(f"UNITS\t{doc.header.get('$INSUNITS', 0)}")
    for entity in doc.modelspace():
        kind = entity.dxftype()
        fields = [kind, entity.dxf.handle, entity.dxf.layer]
        if kind == "LWPOLYLINE":
            fields += [str(entity.dxf.get("color", 256)), "1" if entity.closed else "0"]
            for x, y, _start, _end, bulge in entity.get_points("xyseb"):
                fields.append(f"{number(x)},{number(y)},{number(bulge)}")
        elif kind == "LINE":
            start, end = entity.dxf.start, entity.dxf.end
            fields += [f"{number(start.x)},{number(start.y)}", f"{number(end.x)},{number(end.y)}",
                       number(entity.dxf.thickness)]
        elif kind == "TEXT":
            insert = entity.dxf.insert
            fields += [f"{number(insert.x)},{number(insert.y)}", number(entity.dxf.height),
                       number(entity.dxf.rotation), entity.dxf.text]
        out.append("\t".join(fields))
    sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1])
