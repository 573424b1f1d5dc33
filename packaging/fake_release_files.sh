# Functions that make small release files for the tests of packaging/release
# and packaging/check-release-files: .debs and zips whose programs are only
# the headers of an ELF or PE program, all that the check reads of them,
# made as the release makes them unless a test changes how (as_released).
# The test that sources it sets `tmp` (a scratch folder of its own), `epoch`
# (the date of every entry) and `programs` (their names).
# shellcheck shell=sh disable=SC2034,SC2154 # the variables are shared with the test

# Names sort, and tar writes, the same way whatever the caller's locale and
# options for tar.
export LC_ALL=C
unset TAR_OPTIONS

# Prints the number $1 in $2 bytes, in the byte order `endian`.
number() {
  value=$1 escapes=""
  for _ in $(seq "$2"); do
    byte=\\$(printf %03o $((value % 256)))
    value=$((value / 256))
    if [ "$endian" = little ]; then
      escapes=$escapes$byte
    else
      escapes=$byte$escapes
    fi
  done
  # shellcheck disable=SC2059 # the bytes' escapes are the format
  printf "$escapes"
}

# The headers of a 64-bit ELF program in the byte order `endian` for the
# machine $1 (62 amd64, 183 arm64, 22 s390x, 3 i386), whose one program
# header is of the type `segment` (1 a loadable segment, 3 the program
# interpreter of a dynamic program).
elf() {
  printf '\177ELF\002'
  if [ "$endian" = little ]; then printf '\001'; else printf '\002'; fi
  printf '\001'
  number 0 9
  number 3 2          # a position-independent program
  number "$1" 2
  number 1 4
  number 0 8          # the entry point
  number 64 8         # where the program headers lie
  number 0 8
  number 0 4
  number 64 2
  number 56 2         # the size of a program header
  number 1 2          # one of them
  number 0 6
  number "$segment" 4
  number 0 52
}

# The start of a PE program for the machine $1: x86-64 '\144\206', i386
# '\114\001'. Its PE header lies at 0x40, as the MS-DOS header says at 0x3c.
# shellcheck disable=SC2059 # the machine's escapes are a format
pe() {
  printf 'MZ'
  head -c 58 /dev/zero
  printf '\100\000\000\000PE\000\000'
  printf "$1"
}
amd64=62
arm64=183
s390x=22
x86_64='\144\206'
i386='\114\001'

# How the next package is made: as the release makes it, unless a case
# changes one of these after calling this.
as_released() {
  endian=little    # the programs' byte order
  segment=1        # static programs
  built_using="glibc (= 2.36-9)"
  owners=--root-owner-group
  order="sort"     # the order of the entries, a command on their names
  zone=UTC0        # the time zone a zip is made in
  zip_options=-X   # no owners, no extra times
  tweak=:          # a command run on the tree, dated, before it is packed
}

# Dates every entry of the tree $1 EPOCH.
date_tree() {
  find "$1" -exec touch -h -d "@$epoch" {} +
}

# Makes in folder $1 the .deb of pathmint-tailclip, version $2, with the
# Architecture field $3, named for those, holding in usr/bin the programs
# elf $4 makes, pathmint and tailclip or the names after $4.
make_deb() {
  dir=$1 version=$2 architecture=$3 machine=$4
  shift 4
  # shellcheck disable=SC2086 # one name a word
  [ $# -gt 0 ] || set -- $programs
  tree=$tmp/tree
  rm -rf "$tree"
  mkdir -p "$tree/DEBIAN" "$tree/usr/bin" "$tree/usr/share/doc" "$dir"
  echo "the documents" >"$tree/usr/share/doc/README"
  for program in "$@"; do
    elf "$machine" >"$tree/usr/bin/$program"
    chmod 755 "$tree/usr/bin/$program"
  done
  size=$(find "$tree" -path "$tree/DEBIAN" -prune -o -type d -printf '0 d\n' \
    -o -printf '%s f\n' | awk '{ kib += $2 == "d" ? 1 : int(($1 + 1023) / 1024) }
      END { print kib }')
  {
    printf '%s\n' "Package: pathmint-tailclip" "Version: $version" \
      "Architecture: $architecture" "Maintainer: test <test@example.invalid>" \
      "Installed-Size: $size"
    [ -z "$built_using" ] || echo "Built-Using: $built_using"
    echo "Description: test"
  } >"$tree/DEBIAN/control"
  chmod -R a=rX,u+w "$tree"
  date_tree "$tree"
  $tweak "$tree"
  deb=$dir/pathmint-tailclip_${version}_$architecture.deb
  if [ "$order" = sort ]; then
    # shellcheck disable=SC2086 # no option, no word
    SOURCE_DATE_EPOCH=$epoch dpkg-deb $owners -Zgzip --build "$tree" "$deb" >/dev/null
    return
  fi
  # dpkg-deb sorts the entries: these are put in the order asked for.
  (cd "$tree/DEBIAN" && tar --owner=root --group=root --no-recursion \
    -czf "$tmp/control.tar.gz" ./ ./control)
  (cd "$tree" && find . -path ./DEBIAN -prune -o -print | $order |
    tar --owner=root --group=root --no-recursion -czf "$tmp/data.tar.gz" -T -)
  echo 2.0 >"$tmp/debian-binary"
  rm -f "$deb"
  (cd "$tmp" && ar rcD "$deb" debian-binary control.tar.gz data.tar.gz)
}

# Makes in folder $1 the zip pathmint-tailclip-1.0.0-win64.zip, holding in
# its folder's bin the programs that command $2 makes with the argument $3,
# pathmint.exe and tailclip.exe or the names after $3.
make_zip() {
  dir=$1 kind=$2 machine=$3
  shift 3
  [ $# -gt 0 ] || set -- pathmint.exe tailclip.exe
  top=pathmint-tailclip-1.0.0-win64
  tree=$tmp/tree
  rm -rf "$tree"
  mkdir -p "$tree/$top/bin" "$dir"
  echo "the documents" >"$tree/$top/README.md"
  for program in "$@"; do
    "$kind" "$machine" >"$tree/$top/bin/$program"
    chmod 755 "$tree/$top/bin/$program"
  done
  chmod -R a=rX,u+w "$tree"
  date_tree "$tree"
  $tweak "$tree"
  rm -f "$dir/$top.zip"
  # shellcheck disable=SC2086 # no option, no word
  (cd "$tree" && find "$top" | $order |
    TZ=$zone zip $zip_options -q "$dir/$top.zip" -@)
}

# Writes SHA256SUMS and the record of the packages in folder $1.
sum_up() {
  (cd "$1" && sha256sum -- *.deb *.zip >SHA256SUMS &&
    {
      echo "Source: pathmint-tailclip"
      echo "Checksums-Sha256:"
      for file in *.deb *.zip; do
        echo " $(sha256sum <"$file" | cut -c1-64) $(wc -c <"$file") $file"
      done
    } >pathmint-tailclip_1.0.0.buildinfo)
}

# Makes the files of a release in the new folder $1.
release_files() {
  make_deb "$1" 1.0.0 amd64 "$amd64"
  make_deb "$1" 1.0.0 arm64 "$arm64"
  make_zip "$1" pe "$x86_64"
  sum_up "$1"
}
