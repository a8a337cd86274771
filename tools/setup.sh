#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
#
# tools/debian-packages.txt names one package a line. A line "NAME contrib" names a package of
# Debian's contrib area (Open JTalk's HTS voice), which a system set up with the main area alone
# does not see. Such a package is fetched alone through a private apt configuration (its own
# source list and package lists in a temporary folder, the same Debian mirror and signing key
# as the system's) and installed with dpkg; the system's sources stay as they were. apt checks
# the download against the archive's signed lists as for any other package.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
list="$here/debian-packages.txt"
mapfile -t wanted < <(grep -v '^\s*#' "$list" | awk 'NF && $2 != "contrib" {print $1}')
mapfile -t wanted_contrib < <(grep -v '^\s*#' "$list" | awk 'NF && $2 == "contrib" {print $1}')

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for pkg in "${wanted[@]}"; do
    installed "$pkg" || missing+=("$pkg")
done
missing_contrib=()
for pkg in "${wanted_contrib[@]}"; do
    installed "$pkg" || missing_contrib+=("$pkg")
done

total=$(( ${#wanted[@]} + ${#wanted_contrib[@]} ))
if [ ${#missing[@]} -eq 0 ] && [ ${#missing_contrib[@]} -eq 0 ]; then
    echo "setup: all $total packages present"
    exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${#missing[@]} packages: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ ${#missing_contrib[@]} -gt 0 ]; then
    echo "setup: fetching ${#missing_contrib[@]} package(s) of Debian's contrib area: ${missing_contrib[*]}"
    # The mirror and suite of the system's own Debian main area.
    . /etc/os-release
    site=$(apt-get indextargets --format '$(SITE) $(RELEASE)' 'Created-By: Packages' 'Component: main' |
           awk -v suite="${VERSION_CODENAME:-}" '$2 == suite {print $1; exit}')
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    if [ -z "$site" ] || [ ! -r "$keyring" ]; then
        echo "setup: cannot find the system's Debian mirror for '${VERSION_CODENAME:-?}' or its key ($keyring)." >&2
        echo "setup: enable Debian's contrib area in /etc/apt/sources.list.d/ and run: apt-get install ${missing_contrib[*]}" >&2
        exit 1
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/lists/partial" "$work/archives/partial"
    echo "deb [signed-by=$keyring] $site $VERSION_CODENAME contrib" > "$work/sources.list"
    apt_private=(-o Dir::Etc::sourcelist="$work/sources.list" -o Dir::Etc::sourceparts=-
                 -o Dir::State::Lists="$work/lists" -o Dir::Cache::archives="$work/archives"
                 -o APT::Get::List-Cleanup=0 -o APT::Sandbox::User=root)
    if ! "${sudo_cmd[@]}" apt-get "${apt_private[@]}" update ||
       ! (cd "$work" && "${sudo_cmd[@]}" apt-get "${apt_private[@]}" download "${missing_contrib[@]}"); then
        echo "setup: fetching from $site $VERSION_CODENAME contrib failed." >&2
        echo "setup: enable Debian's contrib area in /etc/apt/sources.list.d/ and run: apt-get install ${missing_contrib[*]}" >&2
        exit 1
    fi
    "${sudo_cmd[@]}" dpkg -i "$work"/*.deb
fi
