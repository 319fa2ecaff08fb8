#!/bin/sh
# The installed launcher entry and AppStream file pass their validators:
#   validate.sh BUILD VERSION desktop|appstream
. "$(dirname "$0")/common.sh"
case $3 in
    desktop)
        need desktop-file-validate
        install_staged
        desktop-file-validate "$root/usr/share/applications/org.orvan.Orvan.desktop" ;;
    appstream)
        need appstreamcli
        install_staged
        appstreamcli validate --no-net "$root/usr/share/metainfo/org.orvan.Orvan.metainfo.xml"
        grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.orvan.Orvan.metainfo.xml" ||
            fail "the AppStream file names no release $version" ;;
    *) fail "validate.sh: desktop or appstream" ;;
esac
