// SPDX-License-Identifier: GPL-3.0-or-later
/* Starts a program under the X server in DISPLAY and reports, on one line,
 * the milliseconds from launch until its first window is painted, and its
 * resident memory (RSS and PSS, in KiB) at that moment; then ends it.
 *
 *   startwatch PROGRAM [ARGS...]
 *
 * "Painted" is when the pixel at the middle of the first mapped top-level
 * window stops being the black of the root window (start Xvfb with -br). */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static long memory_kib(pid_t pid, const char *field)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    long value = -1;
    size_t length = strlen(field);
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, field, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, NULL, 10);
            break;
        }
    }
    fclose(f);
    return value;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: startwatch PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "startwatch: cannot open the display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    Window window = 0;
    double timeout = start + 20000;
    while (!window && now_ms() < timeout) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                window = event.xmap.window;
        }
        if (!window)
            usleep(100);
    }
    double painted = -1;
    while (window && now_ms() < timeout) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes)) {
            XImage *image = XGetImage(display, window, attributes.width / 2, attributes.height / 2,
                1, 1, AllPlanes, ZPixmap);
            if (image) {
                unsigned long pixel = XGetPixel(image, 0, 0);
                XDestroyImage(image);
                if (pixel != 0) {
                    painted = now_ms();
                    break;
                }
            }
        }
        usleep(100);
    }
    long rss = memory_kib(pid, "Rss");
    long pss = memory_kib(pid, "Pss");
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(display);
    if (painted < 0) {
        fprintf(stderr, "startwatch: %s showed no painted window\n", argv[1]);
        return 1;
    }
    printf("%.2f %ld %ld\n", painted - start, rss, pss);
    return 0;
}
