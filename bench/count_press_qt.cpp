// SPDX-License-Identifier: GPL-3.0-or-later
// The same press as count_press, through Qt alone, for comparison: reading
// with QLocale::toDouble, the formula, writing with QLocale::toString(v, 'G',
// 15), all in the "C" locale.
//
//   count_press_qt READING COUNT

#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

template<typename T> void keep(T &value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: count_press_qt READING COUNT\n", stderr);
        return EXIT_FAILURE;
    }
    const QString text = QString::fromUtf8(argv[1]);
    const long count = std::strtol(argv[2], nullptr, 10);
    const QLocale c = QLocale::c();
    for (long i = 0; i < count; ++i) {
        const QString *input = &text;
        keep(input);
        bool ok = false;
        const double celsius = c.toDouble(*input, &ok);
        const double fahrenheit = 32.0 + celsius * 9.0 / 5.0;
        QString written = c.toString(fahrenheit, 'G', 15);
        keep(ok);
        keep(written);
    }
    return EXIT_SUCCESS;
}
