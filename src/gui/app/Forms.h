#pragma once

#include "core/session/AppContext.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <typeindex>
#include <unordered_map>
#include <vector>

// One program-wide instance per window. get<W>() creates and loads a window
// on first use (its constructor is its load); ifLoaded<W>() never creates.
// A window closed is deleted, and its next use loads it afresh.
//
// Every window class is constructed as W(dv::AppContext&, Forms&). A class
// with `static constexpr bool IsMdiChild = true` is hosted in the main
// window's work area once the main window has registered it.
class Forms {
public:
    explicit Forms(dv::AppContext& context) : m_context(context) {}
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    dv::AppContext& context() { return m_context; }

    template <typename W>
    W& get() {
        if (W* w = ifLoaded<W>())
            return *w;
        auto* window = new W(m_context, *this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        if constexpr (requires { W::IsMdiChild; }) {
            if (W::IsMdiChild && m_area) {
                QMdiSubWindow* sub = m_area->addSubWindow(window);
                sub->setAttribute(Qt::WA_DeleteOnClose);
            }
        }
        m_windows[std::type_index(typeid(W))] = window;
        m_order.push_back(window);
        return *window;
    }

    template <typename W>
    W* ifLoaded() const {
        const auto it = m_windows.find(std::type_index(typeid(W)));
        if (it == m_windows.end() || it->second.isNull())
            return nullptr;
        return static_cast<W*>(it->second.data());
    }

    // Shows a window; a hosted one comes up inside the work area.
    static void show(QWidget& window);

    // Every loaded window, oldest first.
    std::vector<QWidget*> loaded() const;

    // Closes a window; false when it refused to close.
    static bool unload(QWidget* window);

    // The main window's work area, where hosted windows go.
    void setWorkArea(QMdiArea* area) { m_area = area; }
    QMdiArea* workArea() const { return m_area; }

    // Registers a window that was not created through get() (the main window).
    template <typename W>
    void adopt(W& window) {
        m_windows[std::type_index(typeid(W))] = &window;
        m_order.push_back(&window);
    }

private:
    dv::AppContext& m_context;
    QPointer<QMdiArea> m_area;
    std::unordered_map<std::type_index, QPointer<QWidget>> m_windows;
    std::vector<QPointer<QWidget>> m_order;
};
