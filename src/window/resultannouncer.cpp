// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultannouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
#include <windows.h>

#include <oleauto.h>
#endif

namespace zelmora {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
// Qt 6.4's UI Automation bridge raises nothing for a notification widget, so
// the result goes out as UI Automation's own notification event, which
// Narrator and NVDA speak. It is looked up when first needed: Windows before
// 10 1709, and Wine before 10, lack it, and the press then goes unannounced.
// It goes when the Windows build's toolkit has the announcement event (6.8).
void raiseUiaNotification(QWidget *control, const QString &message)
{
    using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IUnknown **);
    using RaiseNotificationEvent = HRESULT(WINAPI *)(IUnknown *, int, int, BSTR, BSTR);
    static const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    const auto lookUp = [](const char *name) {
        // By way of the generic function type, which GCC lets any other be.
        return reinterpret_cast<void (*)()>(core ? GetProcAddress(core, name) : nullptr);
    };
    static const auto hostProvider
        = reinterpret_cast<HostProviderFromHwnd>(lookUp("UiaHostProviderFromHwnd"));
    static const auto raise
        = reinterpret_cast<RaiseNotificationEvent>(lookUp("UiaRaiseNotificationEvent"));
    IUnknown *provider = nullptr;
    if (hostProvider == nullptr || raise == nullptr
        || FAILED(hostProvider(reinterpret_cast<HWND>(control->window()->winId()), &provider)))
        return;
    const BSTR text = SysAllocStringLen(
        reinterpret_cast<const OLECHAR *>(message.utf16()), static_cast<UINT>(message.size()));
    // Groups the program's results, so that a newer one replaces one not yet said.
    const BSTR activity = SysAllocString(L"Zelmora.Result");
    const int actionCompleted = 2;
    const int mostRecent = 3;
    raise(provider, actionCompleted, mostRecent, text, activity);
    SysFreeString(activity);
    SysFreeString(text);
    provider->Release();
}
#elif QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Nothing to see: its only use is to be read out when it appears.
class ResultNotice : public QWidget {
public:
    explicit ResultNotice(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("resultNotice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

QAccessibleInterface *noticeAccessible(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (auto *notice = dynamic_cast<ResultNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}
#endif

} // namespace

ResultAnnouncer::ResultAnnouncer(QObject *parent) : QObject(parent)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
    static const bool installed = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
#endif
}

void ResultAnnouncer::announce(QWidget *control, const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(control, message);
    QAccessible::updateAccessibility(&announcement);
#elif defined(Q_OS_WIN)
    raiseUiaNotification(control, message);
#else
    if (m_notice == nullptr || m_notice->parentWidget() != control) {
        delete m_notice;
        m_notice = new ResultNotice(control);
        control->installEventFilter(this);
    }
    // Hidden and shown again, so that the same result twice is heard twice.
    m_notice->hide();
    m_notice->setAccessibleName(message);
    m_notice->show();
#endif
}

bool ResultAnnouncer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && m_notice != nullptr
        && watched == m_notice->parentWidget())
        m_notice->hide();
    return QObject::eventFilter(watched, event);
}

} // namespace zelmora
