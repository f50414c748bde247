# Sourced by the tools that take the game's pictures. `shoot LEVEL` plays from the start of the game to the first
# view of that room (the title screen for 0) and leaves the picture in "$work/shot.png".
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commands_for() {
    printf 'wait 3000\n'
    if [ "$1" -gt 0 ]; then
        printf 'tap play_btn\n'
        for _ in $(seq $((($1 - 1) / 2))); do
            printf 'tap prevlevel\nwait 1000\n'
        done
        printf 'tap levl%s\nwait 1000\n' "$1"
    fi
    printf 'shot %s\n' "$work/shot.png"
}

shoot() {
    if ! commands_for "$1" | "$root/build/kelvarn-drive" >"$work/answers"; then
        grep '"ok":false' "$work/answers" >&2
        exit 1
    fi
}
