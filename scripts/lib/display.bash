# SPDX-License-Identifier: GPL-3.0-or-later
# Whether the toolkit has somewhere to show a window: a display server for the
# platforms that need one (xcb, wayland, the default), nothing for those that
# draw without one (offscreen, minimal, vnc, the framebuffer ones). Takes the
# program's arguments, since "-platform NAME" there wins over
# QT_QPA_PLATFORM, which may list several platforms ("wayland;xcb"), each
# with options after a colon, and "-display NAME" names an X display as
# DISPLAY does.
zelmora_can_show() {
    local platforms=${QT_QPA_PLATFORM:-} display=${DISPLAY:-}
    local arguments=("$@") i
    for ((i = 0; i < ${#arguments[@]}; i++)); do
        case ${arguments[i]} in
        -platform | --platform) platforms=${arguments[i + 1]:-} ;;
        -display | --display) display=${arguments[i + 1]:-} ;;
        esac
    done
    local platform
    IFS=';' read -r -a platforms <<<"$platforms"
    for platform in "${platforms[@]}"; do
        case ${platform%%:*} in
        offscreen | minimal | minimalegl | vnc | eglfs | linuxfb | vkkhrdisplay) return 0 ;;
        esac
    done
    [[ -n $display || -n ${WAYLAND_DISPLAY:-} ]]
}
