#!/bin/sh
# The Debian package that `make package` builds: CPack makes it from the build, lintian
# finds no error in it (its warnings are printed), and its fields are the intended ones.
. "$(dirname "$0")/common.sh"
need cpack dpkg-deb dpkg-shlibdeps lintian
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/orvan_"$version"_*.deb)
field() { dpkg-deb --field "$deb" "$1"; }
expect_equal "Package" "orvan" "$(field Package)"
expect_equal "Version" "$version" "$(field Version)"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libqt6svg6 libqt6pdf6 libc6 zlib1g 'fonts-ipaexfont-mincho | fonts-japanese-mincho | fonts-noto-cjk'; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
echo "$(field Recommends)" | grep -q 'qt6-wayland' || fail "Recommends: $(field Recommends)"
echo "$(field Suggests)" | grep -q 'fonts-kouzan-mouhitsu' || fail "Suggests: $(field Suggests)"
# Errors fail the test; warnings and notes are only shown.
lintian --tag-display-limit 0 --display-info "$deb"
echo "lintian: no errors"
