# SPDX-License-Identifier: GPL-3.0-or-later
# What the program says where the toolkit cannot start: no display at all, no
# X server or Wayland compositor where the settings point, an X server that
# refuses the program, a platform plugin that does not exist or that the
# loader refuses, a platform that finds no screen or cannot show the window.
# Each case gives one line and exit status 1, with the toolkit's logging as it
# is and with every category switched off. Where the toolkit can start, its
# messages are passed on rather than swallowed.
# Run as: cmake -DPROGRAM=<zelmora> -DWORK=<scratch folder>
#         -DREFUSED_PLUGIN=<a platform plugin the loader refuses, keys
#         zelmora-refused and xcb> [-DWAYLAND_PLUGIN=<the Wayland platform
#         plugin>] [-DPYTHON=<python3>] [-DXVFB=<Xvfb>] [-DSANITIZED=ON]
#         -P startfailures.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Runs the program with nothing of the caller's display settings but those
# given, once as it is and once with every logging category off, and expects
# one line on stderr that matches `pattern`, nothing on stdout, status 1. The
# program's own arguments are those in `arguments`, if set; the command in
# `run_through`, if set, runs it. Where `stand_in`
# is set, that Python script runs first, as a server the program meets: it
# prints its process id once it listens, the program starts only then, and
# ends it when done.
function(expect_one_line description pattern)
    set(program ${run_through} ${PROGRAM} ${arguments})
    set(first "")
    if(stand_in)
        set(first COMMAND ${PYTHON} -c "${stand_in}")
        # Lines, not semicolons, which would split the list.
        set(program sh -c [=[
read -r server || exit 2
"$@" </dev/null
status=$?
kill "$server"
exit $status]=] sh ${program})
    endif()
    foreach(logging "" "QT_LOGGING_RULES=*=false")
        execute_process(${first} COMMAND ${CMAKE_COMMAND} -E env
                --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=WAYLAND_SOCKET --unset=XDG_SESSION_TYPE --unset=QT_LOGGING_RULES
                XDG_RUNTIME_DIR=${WORK}/runtime ${logging} ${ARGN} ${program}
            RESULTS_VARIABLE statuses OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
        # The program's status last; a stand-in's, before it, 0.
        list(POP_BACK statuses status)
        list(REMOVE_ITEM statuses 0)
        string(REGEX MATCHALL "\n" newlines "${errors}")
        list(LENGTH newlines lines)
        if(NOT status STREQUAL "1" OR statuses OR NOT lines EQUAL 1 OR NOT output STREQUAL ""
                OR NOT errors MATCHES "^zelmora: ${pattern}")
            message(FATAL_ERROR "${description} (${logging}): status ${status} ${statuses}, stderr:\n${errors}")
        endif()
        message(STATUS "${description} (${logging}): ${errors}")
    endforeach()
endfunction()

set(session "; Zelmora is a desktop program and needs a graphical session\n$")

expect_one_line("no display at all"
    "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set${session}")
expect_one_line("the X11 plugin without DISPLAY"
    "cannot open a display: DISPLAY is not set${session}" QT_QPA_PLATFORM=xcb)
foreach(platform "" "QT_QPA_PLATFORM=xcb")
    expect_one_line("no X server (${platform})"
        "cannot open a display: no X server at DISPLAY=:79${session}" DISPLAY=:79 ${platform})
endforeach()
# The toolkit's -display is taken over DISPLAY, and named as given.
set(arguments -display :79)
expect_one_line("no X server at -display"
    "cannot open a display: no X server at -display :79${session}" DISPLAY=:0)
unset(arguments)
# With five file descriptors and no more, too few to keep libxcb's words apart
# while it connects: stderr stays where it was, and the line reaches it. Not
# in a sanitizer build, whose runtime needs descriptors for its own checks
# (UndefinedBehaviorSanitizer's of a virtual call, a pipe to test memory
# before reading it) and would report itself.
if(PYTHON AND NOT SANITIZED)
    set(run_through ${PYTHON} -c [=[
import os, resource, sys
os.closerange(3, resource.getrlimit(resource.RLIMIT_NOFILE)[0])
resource.setrlimit(resource.RLIMIT_NOFILE, (5, 5))
os.execv(sys.argv[1], sys.argv[1:])
]=])
    expect_one_line("too few file descriptors to keep libxcb's words"
        "cannot open a display: no X server at DISPLAY=:79${session}" DISPLAY=:79)
    unset(run_through)
endif()
# An X server on another machine is named as it stands, not probed; here one
# that refuses the connection at once.
expect_one_line("no X server elsewhere"
    "cannot open a display: the X server at DISPLAY=127.0.0.1:79 cannot be reached${session}"
    DISPLAY=127.0.0.1:79)

# The plugins that exist are named, in any order; offscreen and xcb are among
# them on every desktop build of the toolkit.
expect_one_line("a plugin that does not exist"
    "there is no Qt platform plugin \"nosuchplugin\" \\(QT_QPA_PLATFORM=nosuchplugin\\); the platform plugins installed are: ([a-z0-9-]+, )*[a-z0-9-]+\n$"
    QT_QPA_PLATFORM=nosuchplugin DISPLAY=:79)
# The command line's platform is the one named, over QT_QPA_PLATFORM, with
# one dash or two.
foreach(option -platform --platform)
    set(arguments ${option} nosuchplugin)
    expect_one_line("a plugin that does not exist, named on the command line (${option})"
        "there is no Qt platform plugin \"nosuchplugin\" \\(-platform nosuchplugin\\); the platform plugins installed are: ([a-z0-9-]+, )*[a-z0-9-]+\n$"
        QT_QPA_PLATFORM=xcb DISPLAY=:79)
endforeach()
unset(arguments)
foreach(plugin offscreen xcb)
    expect_one_line("a plugin that does not exist names ${plugin}"
        "there is no Qt platform plugin [^\n]*installed are: ([^\n]*, )?${plugin}(,|\n)"
        QT_QPA_PLATFORM=nosuchplugin)
endforeach()

# The X11 plugin with a library it needs made unloadable, as when a user
# install lacks one: the loader's own reason, not a guess.
file(MAKE_DIRECTORY "${WORK}/broken")
file(TOUCH "${WORK}/broken/libQt6XcbQpa.so.6")
expect_one_line("a plugin that cannot be loaded"
    "the Qt platform plugin \"xcb\" is installed but cannot be loaded: [^\n]*libQt6XcbQpa[^\n]*\n$"
    QT_QPA_PLATFORM=xcb DISPLAY=:79 LD_LIBRARY_PATH=${WORK}/broken)

# A plugin the loader refuses, found where the toolkit looks after its own
# folders: -platformpluginpath, over QT_QPA_PLATFORM_PLUGIN_PATH.
get_filename_component(refused_folder "${REFUSED_PLUGIN}" DIRECTORY)
set(refused "the Qt platform plugin \"zelmora-refused\" is installed but cannot be loaded: [^\n]*libstartup_needed_library[^\n]*\n$")
set(arguments -platformpluginpath ${refused_folder} -platform zelmora-refused)
expect_one_line("a plugin the loader refuses, in -platformpluginpath" "${refused}"
    QT_QPA_PLATFORM_PLUGIN_PATH=${WORK}/nosuchfolder)
unset(arguments)
expect_one_line("a plugin the loader refuses, in QT_QPA_PLATFORM_PLUGIN_PATH" "${refused}"
    QT_QPA_PLATFORM=zelmora-refused QT_QPA_PLATFORM_PLUGIN_PATH=${refused_folder})
# Of two plugins of one key, the toolkit takes the one in its library paths
# (QT_PLUGIN_PATH first) over that in the plugin path.
set(arguments -platformpluginpath ${refused_folder})
expect_one_line("the toolkit's own plugin over one of its key in -platformpluginpath"
    "cannot open a display: no X server at DISPLAY=:79${session}" QT_QPA_PLATFORM=xcb DISPLAY=:79)
unset(arguments)
get_filename_component(refused_library_path "${refused_folder}" DIRECTORY)
expect_one_line("a plugin in QT_PLUGIN_PATH over the toolkit's own of its key"
    "the Qt platform plugin \"xcb\" is installed but cannot be loaded: [^\n]*libstartup_needed_library[^\n]*\n$"
    QT_QPA_PLATFORM=xcb DISPLAY=:79 QT_PLUGIN_PATH=${refused_library_path})

# Platforms that start where there is no screen for them, told so by a device
# that is not there.
set(said "the toolkit could not start \\(QT_QPA_PLATFORM=[^,]+, DISPLAY unset, WAYLAND_DISPLAY unset\\) and said: [^\n]+\n$")
expect_one_line("a framebuffer that is not there" "${said}"
    QT_QPA_PLATFORM=linuxfb:fb=${WORK}/nosuchdevice)
file(WRITE "${WORK}/kms.json" "{\"device\": \"${WORK}/nosuchdevice\"}")
expect_one_line("a DRM device that is not there" "${said}"
    QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms QT_QPA_EGLFS_KMS_CONFIG=${WORK}/kms.json)

if(WAYLAND_PLUGIN)
    expect_one_line("no compositor"
        "cannot open a display: no Wayland compositor at WAYLAND_DISPLAY=nosuch \\([^\n]*/runtime/nosuch\\)${session}"
        QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch)
    # With no platform asked, the toolkit tries what the session offers: both
    # displays are named, in one line.
    expect_one_line("a Wayland session with an X display too, neither there"
        "cannot open a display: no Wayland compositor at WAYLAND_DISPLAY=nosuch \\([^\n]*/runtime/nosuch\\), and no X server at DISPLAY=:79${session}"
        XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nosuch DISPLAY=:79)
endif()

# Something takes connections at DISPLAY but hangs up on each once it has
# read the request, as an X server that fails may: no cause the program can
# name, so it says what it knows and passes the toolkit's own text on.
if(PYTHON)
    set(stand_in [=[
import os, signal, socket, sys
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind("\0/tmp/.X11-unix/X61179")
listener.listen()
print(os.getpid(), flush=True)
while True:
    connection = listener.accept()[0]
    connection.recv(4096)  # the request read first: a client writing to a closed socket gets SIGPIPE
    connection.close()
]=])
    expect_one_line("a display that hangs up"
        "the toolkit could not start \\(QT_QPA_PLATFORM unset, DISPLAY=:61179, WAYLAND_DISPLAY unset\\) and said: [^\n]+\n$"
        DISPLAY=:61179)
    unset(stand_in)
endif()

# An X server that refuses the program, as a desktop's does a user who is
# not its own (sudo, say) and has not its authority file: named once, with
# the remedy, and nothing of libxcb's before it. The server takes only the
# cookie in its own authority file, which the program is not given.
if(PYTHON AND XVFB)
    set(stand_in [=[
import os, struct, subprocess
field = lambda data: struct.pack(">H", len(data)) + data
with open("WORK/authority", "wb") as authority:  # read by the server when a client comes
    authority.write(struct.pack(">H", 256) + field(b"") + field(b"") + field(b"MIT-MAGIC-COOKIE-1") + field(os.urandom(16)))
server = subprocess.Popen(["XVFB", ":61180", "-auth", "WORK/authority", "-noreset", "-nolisten", "tcp", "-displayfd", "1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
server.stdout.readline()  # the display's number, once it takes clients
print(server.pid, flush=True)
]=])
    string(REPLACE "XVFB" "${XVFB}" stand_in "${stand_in}")
    string(REPLACE "WORK" "${WORK}" stand_in "${stand_in}")
    set(refusal "the X server at %1 refused the connection \\([^\n]+\\); run Zelmora as the user whose desktop it is, or give it that user's XAUTHORITY\n$")
    string(REPLACE "%1" "DISPLAY=:61180" refused_here "${refusal}")
    expect_one_line("an X server that refuses the program" "${refused_here}"
        DISPLAY=:61180 XAUTHORITY=${WORK}/nosuchfile)
    set(arguments -display :61180)
    string(REPLACE "%1" "-display :61180" refused_here "${refusal}")
    expect_one_line("an X server that refuses the program, named by -display" "${refused_here}"
        XAUTHORITY=${WORK}/nosuchfile)
    unset(arguments)
    unset(stand_in)
endif()

# A program that starts: what the toolkit says while it starts (here, its
# plugin loader's notes) still comes out. It runs until stopped: coreutils'
# timeout ends it after 5 seconds (and kills it 5 later if need be), so that
# nothing is left running; CMake's own timeout can leave it behind.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QT_DEBUG_PLUGINS} 1)
# With the context as it came: the toolkit's own "unknown" where it gave no
# file or function, not an empty one.
set(ENV{QT_MESSAGE_PATTERN} "<%{file}|%{function}> %{category}: %{message}")
execute_process(COMMAND timeout --kill-after=5 5 ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
if(NOT errors MATCHES "<[^|>]+\\|[^|>]+> qt.core.plugin.factoryloader: checking directory path \"[^\"]*/platforms\"")
    message(FATAL_ERROR "the toolkit's start-up messages were not passed on: ${status}, stderr:\n${errors}")
endif()
if(errors MATCHES "zelmora: ")
    message(FATAL_ERROR "a program that started said it could not: ${errors}")
endif()
message(STATUS "start-up messages passed on, then stopped: ${status}")
