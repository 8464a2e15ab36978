#!/bin/bash
# Compares two builds of qadrix-cli byte for byte on everything but the pair
# stream (bench/cli/compare_outputs.sh does that): the log commands over
# every EDI and ADIF log given (edi report, --json and --fix with the
# corrected log; adif to standard output and with -o, with each model), the
# summary form of a few pairs, and the help, version and usage errors of the
# command line. For each run the standard output, standard error, exit status
# and written file must be the same.
#
#   bench/cli/compare_commands.sh OLD_QADRIX_CLI NEW_QADRIX_CLI LOG...
#
# Exit status 0 when every run gives the same.
set -u
Old=$(realpath "$1")
New=$(realpath "$2")
shift 2
Logs=()
for Log in "$@"; do Logs+=("$(realpath "$Log")"); done
set -- "${Logs[@]}"
Work=$(mktemp -d)
trap 'rm -rf "$Work"' EXIT
Status=0
Runs=0
Differing=0

# Runs both builds with the arguments; OUT in an argument stands for a file
# in the work folder, which is compared as well.
Compare() {
  local Build Tool Args
  for Build in Old New; do
    eval Tool=\$$Build
    rm -rf "$Work/out" "$Work/$Build.file"
    Args=("${@//OUT/$Work/out}")
    (cd "$Work" && "$Tool" "${Args[@]}" > "$Work/$Build.stdout" 2> "$Work/$Build.stderr" < /dev/null)
    echo "exit $?" >> "$Work/$Build.stdout"
    # A folder written (the contest's pages) is compared file by file.
    if [ -e "$Work/out" ]; then cp -r "$Work/out" "$Work/$Build.file"; else echo "no file" > "$Work/$Build.file"; fi
    sed -i "s#$Work/out#OUT#g" "$Work/$Build.stdout" "$Work/$Build.stderr"
  done
  Runs=$((Runs + 1))
  local Same=1
  for Part in stdout stderr file; do
    if ! diff -r "$Work/Old.$Part" "$Work/New.$Part" > /dev/null 2>&1; then
      echo "DIFFERENT ($Part): $*"
      diff -r "$Work/Old.$Part" "$Work/New.$Part" | head -10
      Status=1
      Same=0
    fi
  done
  [ $Same = 1 ] || Differing=$((Differing + 1))
}

for Log in "$@"; do
  Compare edi "$Log"
  Compare edi --json "$Log"
  Compare edi --fix OUT "$Log"
  Compare adif "$Log"
  Compare adif -o OUT "$Log"
  for Model in wgs84 1924 sphere; do
    Compare adif --model "$Model" --decimals 3 --overwrite-distance --my-locator JO65FR -o OUT "$Log"
  done
done
if [ $# -gt 1 ]; then
  Compare edi "$@"
  Compare edi --json "$@"
fi

# The contest over the EDI logs given, as results, JSON and pages.
Edis=()
for Log in "$@"; do [[ $Log == *.edi ]] && Edis+=("$Log"); done
if [ ${#Edis[@]} -gt 0 ]; then
  Compare contest "${Edis[@]}"
  Compare contest --json "${Edis[@]}"
  Compare contest --tolerance 0 --threads 1 "${Edis[@]}"
  Compare contest --tolerance 5 --threads 2 "${Edis[@]}"
  Compare contest -o OUT "${Edis[@]}"
fi

# The summary form and the pair as arguments.
for Pair in "JO65FR JO55TT" "JO65FR JO65FR" "JO65 JO65FR" "JO65FR55 JO66FJ44" "AA00 RR99" "JJ00 AJ09" \
            "JO6 jo65fr" "SA JO65" "-- -JO65 JO65"; do
  # shellcheck disable=SC2086
  Compare $Pair
  # shellcheck disable=SC2086
  Compare --texts --decimal-separator , $Pair
  # shellcheck disable=SC2086
  Compare --log $Pair
  # shellcheck disable=SC2086
  Compare --json $Pair
done

# Help, version and wrong command lines.
for Line in "--help" "-h" "--version" "edi --help" "adif --help" "edi -h" "adif -h" "--help edi" \
            "--texts --log JO65 JO66" "--decimal-separator" "--decimal-separator ab JO65 JO66" \
            "--decimal-separator 5 JO65 JO66" "--bogus" "JO65" "JO65 JO66 JO67" "edi" "edi --bogus x" \
            "edi --fix" "edi --fix OUT a b" "edi --json --fix OUT x" "adif" "adif a b" "adif --model x f" \
            "adif --model SPHERE f" "adif --decimals 10 f" "adif --decimals x f" "adif --my-locator JO6 f" \
            "adif --my-locator jo65fr f" "adif -o" "nothing" "--version --bogus" "--bogus --version" \
            "edi --help --bogus" "adif --bogus --help" "--json -- --help x" "-" "- JO65" "--texts=1 x y" \
            "--log=x JO65 JO66" "--decimal-separator=, JO65 JO66" "edi --json=1 f" "adif --model=1924 f"; do
  # shellcheck disable=SC2086
  Compare $Line
done

# The help of every subcommand, and their usage errors; "-" and "--".
for Command in edi contest adif map locator square sun; do
  Compare "$Command" --help
  Compare "$Command" -h
  Compare "$Command" --bogus
  Compare "$Command" --version
  Compare "$Command" --help=1
  Compare "$Command" -x --help
  Compare "$Command" -x --version
  Compare "$Command" --version -x
  Compare --help "$Command"
  Compare JO65 "$Command"
  Compare -- "$Command" x
  Compare "$Command" --
  Compare "$Command" -- --help
  Compare "$Command" -5
done
for Line in "edi a.edi -- -b.edi --json" "edi -- --json" "edi adif" "edi --fix= x" "edi --fix '' x" \
            "edi --json --fix OUT" "edi --fix OUT --json x" "edi -" "edi --json x --bogus" "edi x --fix" \
            "adif --model" "adif --model 1924 --model sphere" "adif --decimals 0 x" "adif --decimals 09 x" \
            "adif --decimals -1 x" "adif --output= x" "adif -o" "adif -o '' x" "adif --overwrite-distance=yes x" \
            "adif -- -x" "adif x -- y" "adif x --" \
            "map" "map x.edi" "map -o out.txt x.edi" "map -o OUT.svg" "map -o OUT.pdf --size 500 JO65 JO66" \
            "map -o OUT.png --size 10 JO65 JO66" "map -o OUT.png --size 010 JO65 JO66" "map -o OUT.png --size x a" \
            "map -o OUT.png --radius 5 JO65 JO66" "map -o OUT.png --radius 1e9 JO65 JO66" "map -o OUT.png --radius 0x10 a" \
            "map -o OUT.svg --my-locator JO65 JO65 JO66" "map -o OUT.svg --my-locator JO6 x.adi" \
            "map -o OUT.svg a.adi b.edi" "map -o OUT.svg JO65 XX99" "map --radius" \
            "locator" "locator 55" "locator 55 12 3" "locator -33.868 151.209" "locator 33.868S 151.209E" \
            "locator --length 4 -33.868 151.209" "locator --length 10 55.7 12.6" "locator --length 3 55 12" \
            "locator --length 010 55 12" "locator -- -33.868 -151.209" "locator -.5 -.5" "locator -33 --bogus" \
            "locator 91 0" "locator x y" \
            "square" "square JO65" "square jo65fr" "square --json JO65FR" "square JO65 JO66" "square JO6" \
            "square JO65FR55AB" "square -- JO65" \
            "sun" "sun --date 2026-06-21 JO65" "sun --date 2026-06-21 --json JO65FR" "sun --date 2026-02-30 JO65" \
            "sun --date x JO65" "sun --date" "sun --date 2026-06-21 JO6" "sun --date 2026-06-21 JO65 JO66" \
            "--unit mi JO65 JO66" "--unit nmi --long-path JO65 JO66" "--unit ft JO65 JO66" "--unit" \
            "--json --unit mi JO65 JO66" "--log --long-path JO65 JO66" "--long-path=1 JO65 JO66" \
            "--threads 0" "--threads 257" "--threads 010 JO65 JO66" "--threads x" "--threads" "--threads 4 JO65 JO66" \
            "--texts --json" "--json --texts --log" "--log --bogus --json" "--bogus --decimal-separator" \
            "--json --json JO65 JO66" "--log --json --version" "edi --json --fix x -h" "-h --bogus" "JO65 -h" "JO65 --version" "--version --decimal-separator" \
            "-5 JO55" "-.5 JO55" "JO65 -x JO55" "-- -5 JO55" "-- -- JO55" "JO65 -" "- -" "edj x" "EDI x" \
            "adfi x" "sqare JO65" "mapp x" "--decimal-separator \xB7 JO65 JO66" "--decimal-separator=" \
            "--log '--decimal-separator=;' --decimal-separator : JO65 JO66" "--texts -- -x --log"; do
  eval "Compare $Line"
done

# A place on the grid: the locator of a position in its forms and lengths, the
# square of every length, the sun at every latitude and season, with errors.
for Line in "locator --json 55.72917 12.45833" "locator --length 10 --json -33.868 151.209" \
            "locator --length 2 90 180" "locator --length 8 -90 -180" \
            "locator 12.45E 55.73N" "locator 55:42:30 12:27:30" "locator 55d42m30s N 12.5" "locator 12-30 5" \
            "locator 33S -33" "locator 1.5e-05 0" "locator 0.3 0.3" "locator nan 0" "locator 0 180.0001" \
            "locator --length 12 0 0" "locator --json" \
            "square AA" "square RR99" "square --json jo65fr55" "square --json QF56OD51BQ" "square JO65FR55AY" \
            "square ' JO65 '" "square JO65fr5" "square ''" "square --json JO6" \
            "sun --date 2026-12-21 JO65FR" "sun --date 2026-06-21 JQ98" "sun --date 2026-12-21 --json JQ98" \
            "sun --date 2026-06-21 AA00" "sun --date 2026-05-20 KP99" "sun --date 2026-03-20 QF56OD51BQ" \
            "sun --date 1600-01-01 JO65" "sun --date 2400-12-31 --json RR99" "sun --date 1599-12-31 JO65" \
            "sun --date 2401-01-01 JO65" "sun --date 2024-02-29 CM87" "sun --date 2023-02-29 CM87" \
            "sun --json JO6" \
            "--long-path JO65 JO65" "--long-path AA00 RR99" "--long-path JO65 AD64" "--long-path --json JO65 FN31" \
            "--long-path --texts JO65 FN31" "--long-path --unit mi JJ00AA AI09BX" "JJ00AA AI09BX" \
            "--json JJ00AA AI09BX" "--long-path JO6 JO65"; do
  eval "Compare $Line"
done
# Help and version against a wrong word before or after them.
for Line in "--threads 0 --help" "--help --threads 0" "--texts --log --help" "--log --json -h" "-- --version" \
            "sun --date x --help" "sun --help --date x" "map --radius 0x10 -h" "map -h --radius 0x10" \
            "adif --output= --help" "adif --threads 010 --version" "locator -33 -h" "square JO65 --version x"; do
  eval "Compare $Line"
done

# The contest's command line: its options and their errors.
for Line in "contest" "contest --json" "contest --json -o OUT x" "contest -o OUT --json x" "contest -o" \
            "contest --tolerance 1441 x" "contest --tolerance x x" "contest --tolerance -1 x" "contest --tolerance" \
            "contest --rules" "contest --checklog" "contest --checklog a b" "contest --threads 0 x" \
            "contest --threads 257 x" "contest --json=1 x" "contest -o= x" "contest --rules= x" "contest x --bogus" \
            "contest --json --version" "contest --help --bogus" "contest --bogus --help" "contest - -" \
            "contest --tolerance 5 --checklog x --rules y z" "contest x -- -y" "contest -- --json"; do
  eval "Compare $Line"
done

Compare locator "55°43'45\"N" "12°27'30\"E"
Compare locator --length 8 "55°43'45.5\"S" "12°27'30\"W"

# Changed on purpose: "-" twice, --fix -, and --threads for the log commands.
for Log in "$@"; do
  Compare edi - "$Log" -
  Compare edi --fix - "$Log"
  Compare edi --threads 2 "$Log"
  Compare adif --threads 2 -o OUT "$Log"
done

echo "$Runs runs compared, $Differing different"
exit $Status
