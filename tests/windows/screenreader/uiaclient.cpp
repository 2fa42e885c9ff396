// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader reads of Zelmora's windows, through the
// interface that Narrator and NVDA read (UI Automation), one line an element:
//   uiaclient elements   each window titled "Zelmora" and everything in it
//   uiaclient focused    the element that has the keyboard focus
// A line is: depth, control type, name, AutomationId, full description, and
// "focused" or "dialog" where so, separated by tabs. Exits 2 where UI
// Automation or a window cannot be reached.
#include <windows.h>

#include <uiautomation.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The control types that the window and its report are made of, by the names
// that UI Automation's documentation gives them.
const char *controlTypeName(long id)
{
    switch (id) {
    case UIA_ButtonControlTypeId:
        return "Button";
    case UIA_EditControlTypeId:
        return "Edit";
    case UIA_TextControlTypeId:
        return "Text";
    case UIA_WindowControlTypeId:
        return "Window";
    case UIA_ImageControlTypeId:
        return "Image";
    case UIA_GroupControlTypeId:
        return "Group";
    case UIA_PaneControlTypeId:
        return "Pane";
    case UIA_CustomControlTypeId:
        return "Custom";
    case UIA_TitleBarControlTypeId:
        return "TitleBar";
    default:
        return "Other";
    }
}

struct Variant {
    VARIANT value;
    Variant() { VariantInit(&value); }
    ~Variant() { VariantClear(&value); }
    Variant(const Variant &) = delete;
    Variant &operator=(const Variant &) = delete;
};

// Wine's plain GetCurrentPropertyValue is a stub; the Ex form answers.
std::wstring text(IUIAutomationElement *element, PROPERTYID property)
{
    Variant v;
    if (FAILED(element->GetCurrentPropertyValueEx(property, TRUE, &v.value))
        || v.value.vt != VT_BSTR || v.value.bstrVal == nullptr)
        return {};
    return {v.value.bstrVal, SysStringLen(v.value.bstrVal)};
}

bool flag(IUIAutomationElement *element, PROPERTYID property)
{
    Variant v;
    return SUCCEEDED(element->GetCurrentPropertyValueEx(property, TRUE, &v.value))
        && v.value.vt == VT_BOOL && v.value.boolVal == VARIANT_TRUE;
}

long number(IUIAutomationElement *element, PROPERTYID property)
{
    Variant v;
    if (FAILED(element->GetCurrentPropertyValueEx(property, TRUE, &v.value)) || v.value.vt != VT_I4)
        return 0;
    return v.value.lVal;
}

struct Element {
    int depth;
    bool focused;
    std::wstring line;
};

void collect(IUIAutomationTreeWalker *walker, IUIAutomationElement *element, int depth,
    std::vector<Element> &into)
{
    const bool focused = flag(element, UIA_HasKeyboardFocusPropertyId);
    std::wstring line = std::to_wstring(depth) + L'\t';
    const char *type = controlTypeName(number(element, UIA_ControlTypePropertyId));
    line.append(type, type + std::char_traits<char>::length(type));
    line += L'\t' + text(element, UIA_NamePropertyId) + L'\t'
        + text(element, UIA_AutomationIdPropertyId) + L'\t'
        + text(element, UIA_FullDescriptionPropertyId);
    if (focused)
        line += L"\tfocused";
    if (flag(element, UIA_IsDialogPropertyId))
        line += L"\tdialog";
    into.push_back({depth, focused, line});

    IUIAutomationElement *child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child != nullptr) {
        collect(walker, child, depth + 1, into);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

BOOL CALLBACK addZelmoraWindow(HWND window, LPARAM windows)
{
    wchar_t title[16] = {};
    GetWindowTextW(window, title, 16);
    if (IsWindowVisible(window) && std::wstring(title) == L"Zelmora")
        reinterpret_cast<std::vector<HWND> *>(windows)->push_back(window);
    return TRUE;
}

void print(const std::wstring &line)
{
    // UTF-8, whatever the console's code page: the script compares bytes.
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size,
        nullptr, nullptr);
    std::printf("%s\n", bytes.c_str());
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring command = argc == 2 ? argv[1] : L"";
    if (command != L"elements" && command != L"focused") {
        std::fprintf(stderr, "usage: uiaclient elements|focused\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
            IID_IUIAutomation, reinterpret_cast<void **>(&automation)))) {
        std::fprintf(stderr, "uiaclient: no UI Automation (CUIAutomation is not registered)\n");
        return 2;
    }
    // Wine has no raw view walker; a walker over every element is the same.
    IUIAutomationCondition *everything = nullptr;
    IUIAutomationTreeWalker *walker = nullptr;
    automation->CreateTrueCondition(&everything);
    automation->CreateTreeWalker(everything, &walker);

    std::vector<HWND> windows;
    EnumWindows(addZelmoraWindow, reinterpret_cast<LPARAM>(&windows));
    std::vector<Element> elements;
    for (HWND window : windows) {
        IUIAutomationElement *root = nullptr;
        if (SUCCEEDED(automation->ElementFromHandle(window, &root)) && root != nullptr) {
            collect(walker, root, 0, elements);
            root->Release();
        }
    }
    if (elements.empty()) {
        std::fprintf(stderr, "uiaclient: no window titled Zelmora\n");
        return 2;
    }
    if (command == L"elements") {
        for (const Element &element : elements)
            print(element.line);
    } else {
        // The innermost: a window that holds the focus is focused too.
        const Element *focused = nullptr;
        for (const Element &element : elements) {
            if (element.focused && (focused == nullptr || element.depth >= focused->depth))
                focused = &element;
        }
        print(focused != nullptr ? focused->line : L"nothing focused");
    }
    walker->Release();
    everything->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
