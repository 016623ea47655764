# The libraries for the 64-bit Arm build. They are unpacked into the build folder with a package list of their own,
# so that the system's architectures stay as they are.

arm64_libraries=(libbullet-dev libbullet3.24 libfmt-dev libfmt9 libgtest-dev libgmock-dev)

prepare_arm64() {
    require g++-aarch64-linux-gnu qemu-user
    local folder=$root/build/arm64
    # Read by the emulator.
    export QEMU_LD_PREFIX=/usr/aarch64-linux-gnu QEMU_SET_ENV=LD_LIBRARY_PATH=$folder/libraries/usr/lib/aarch64-linux-gnu
    [[ -d $folder/libraries ]] && return

    echo "Fetching ${arm64_libraries[*]} for arm64" >&2
    local work=$folder/packages
    rm -rf "$work"
    mkdir -p "$work"/{lists/partial,cache/archives/partial,unpacked}
    touch "$work/status"
    local apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)"
        -o Dir::State::Lists="$work/lists" -o Dir::State::status="$work/status" -o Dir::Cache="$work/cache")
    "${apt[@]}" update >&2
    (cd "$work" && "${apt[@]}" download "${arm64_libraries[@]}" >&2)
    for package in "$work"/*.deb; do dpkg-deb --extract "$package" "$work/unpacked"; done
    mv "$work/unpacked" "$folder/libraries"
    rm -rf "$work"
}
