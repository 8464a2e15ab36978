#!/bin/sh
# Compares two builds of qadrix-cli byte for byte on the same seeded input:
# the --log, --texts and --json output (with '.' and ',' as separator) and
# the exit status. The input is a million pairs, most of them random valid
# locators of 2 to 8 characters, with invalid texts, identical and exactly
# antipodal locators, comma layouts and CR LF line ends mixed in.
#
#   bench/cli/compare_outputs.sh OLD_QADRIX_CLI NEW_QADRIX_CLI [PAIRS]
#
# Exit status 0 when every output is the same.
set -eu
Old=$1
New=$2
Pairs=${3:-1000000}
Work=$(mktemp -d)
trap 'rm -rf "$Work"' EXIT

python3 - "$Pairs" > "$Work/pairs.txt" <<'PYTHON'
import random, sys
Random = random.Random(20261216)
Positions = ["ABCDEFGHIJKLMNOPQR"] * 2 + ["0123456789"] * 2 + ["ABCDEFGHIJKLMNOPQRSTUVWX"] * 2 + ["0123456789"] * 2

def Locator():
    return "".join(Random.choice(Positions[Index]) for Index in range(2 * Random.randint(1, 4)))

def Antipode(Text):
    # Field and square of the antipodal centre of a 4-character locator.
    Lon = (ord(Text[0]) - 65) * 20 + int(Text[2]) * 2 + 1 - 180
    Lat = (ord(Text[1]) - 65) * 10 + int(Text[3]) + 0.5 - 90
    Lon, Lat = (Lon + 360) % 360 - 180, -Lat
    LonIndex, LatIndex = int((Lon + 180) // 2), int((Lat + 90) // 1)
    return chr(65 + LonIndex // 10) + chr(65 + LatIndex // 10) + str(LonIndex % 10) + str(LatIndex % 10)

Invalid = ["JO6", "jo65fr", "SA", "JO65FR1", "JO 65", "JO65FY", "AA00AA0A", "X", "!!"]
Layouts = ["%s %s\n", "%s,%s\r\n", "\t%s  ,  %s \n", "  %s\t%s\r\n"]
Out = []
for Index in range(int(sys.argv[1])):
    Kind = Random.random()
    A = Locator()
    if Kind < 0.96:
        B = Locator()
    elif Kind < 0.98:
        A = A[:2] + "%02d" % Random.randint(0, 99) if len(A) < 4 else A[:4]
        B = Antipode(A)
    elif Kind < 0.99:
        B = A
    else:
        B = Random.choice(Invalid)
        if Random.random() < 0.5:
            A, B = B, A
    Out.append(Random.choice(Layouts) % (A, B))
sys.stdout.write("".join(Out))
PYTHON

Status=0
for Form in --log --texts --json; do
  for Separator in . ,; do
    for Build in Old New; do
      eval Tool=\$$Build
      set +e
      "$Tool" "$Form" --decimal-separator "$Separator" < "$Work/pairs.txt" > "$Work/$Build.out"
      echo "exit $?" >> "$Work/$Build.out"
      set -e
    done
    if cmp -s "$Work/Old.out" "$Work/New.out"; then
      echo "same: $Form --decimal-separator $Separator ($(wc -l < "$Work/New.out") lines, $(wc -c < "$Work/New.out") bytes)"
    else
      echo "DIFFERENT: $Form --decimal-separator $Separator"
      cmp "$Work/Old.out" "$Work/New.out" || true
      Status=1
    fi
  done
done
exit $Status
