#pragma once

#include "core/session/AppContext.h"
#include "gui/windows/MainWindowServices.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// One program-wide instance per window. get<W>() creates and loads a window
// on first use (its constructor is its load); ifLoaded<W>() never creates.
// A window closed is no longer loaded and is deleted by the registry, and
// its next use loads it afresh; while a message or dialog of ours is up, the
// closed window is parked and deleted once the last such window is gone
// (the handler that asked is still running, and goes on with the window).
//
// Every window class is constructed as W(dv::AppContext&, Forms&). A class
// with `static constexpr bool IsMdiChild = true` is hosted in the main
// window's work area once the main window has registered it; when it has a
// method `hostedIn(QMdiSubWindow&)`, that runs once the host frame exists
// (frame style, size and place of the window).
class Forms {
public:
    explicit Forms(dv::AppContext& context);
    // Windows still loaded when the program ends go with the registry.
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    dv::AppContext& context() { return m_context; }

    template <typename W> W& get() {
        if (W* w = ifLoaded<W>())
            return *w;
        W* window = new Registered<W>(*this, m_context, *this);
        if constexpr (requires { window->chosenAgain(); })
            window->setProperty(kManager, true);
        if constexpr (requires { W::IsMdiChild; }) {
            if (W::IsMdiChild && m_area) {
                QMdiSubWindow* sub = m_area->addSubWindow(window);
                // The frame goes with the window, by the registry's hand.
                sub->setAttribute(Qt::WA_DeleteOnClose, false);
                if constexpr (requires { window->hostedIn(*sub); })
                    window->hostedIn(*sub);
            }
        }
        // The main window registers itself before its load opens others.
        if (ifLoaded<W>() != window)
            adopt(*window);
        return *window;
    }

    // The coach's choice of a window (a menu command): loads it, or, when it
    // is loaded, makes it the newest window, as if loaded now, and tells it
    // through its `chosenAgain()` when it has one; then shows it. The windows
    // opened since it came up, up to the next manager, are its own (its Game
    // Filter, its summary, its graphs) and move along with it. The
    // close-others steps go by this order, so neither the window chosen last
    // nor its own windows are the ones that close. Its own windows that are
    // up stay in front of it: those in the work area come back over it in
    // their order, the newest active; the others are kept in front of the
    // main window anyway.
    template <typename W> W& choose() {
        W* w = ifLoaded<W>();
        if (!w) {
            W& loaded = get<W>();
            show(loaded);
            return loaded;
        }
        makeNewest(*w);
        if constexpr (requires { w->chosenAgain(); })
            w->chosenAgain();
        showChosenAgain(*w);
        return *w;
    }

    // The loaded window of class W, or the loaded window that offers W when
    // W is an interface windows implement (a window reaching another
    // subsystem's window without knowing its class); null when there is
    // none. Never loads one.
    template <typename W> W* ifLoaded() const {
        if constexpr (std::is_base_of_v<QWidget, W>) {
            const auto it = m_windows.find(std::type_index(typeid(W)));
            if (it == m_windows.end() || it->second.isNull() || closed(*it->second))
                return nullptr;
            return static_cast<W*>(it->second.data());
        } else {
            for (QWidget* w : loaded()) {
                if (auto* offered = dynamic_cast<W*>(w))
                    return offered;
            }
            return nullptr;
        }
    }

    // Shows a window; a hosted one comes up inside the work area.
    static void show(QWidget& window);

    // A manager that fills the work area, without a frame, and follows its
    // size. Used instead of maximising, which would let the work area
    // rewrite the main window's caption.
    static void fillWorkArea(QMdiSubWindow& sub);

    // Every loaded window, oldest first: in the order they were loaded or,
    // since, chosen again.
    std::vector<QWidget*> loaded() const;

    // The loaded window of that name (its objectName, the window's own
    // name), or null. Lets the shell close windows of any subsystem by name.
    QWidget* loadedNamed(const QString& name) const;

    // Closes a window; false when it refused to close.
    static bool unload(QWidget* window);

    // The main window's work area, where hosted windows go.
    void setWorkArea(QMdiArea* area) { m_area = area; }
    QMdiArea* workArea() const { return m_area; }

    // The main window while it is loaded, else null. It registers itself.
    MainWindowServices* mainWindow() const { return m_mainWindow; }
    void setMainWindow(MainWindowServices* window) { m_mainWindow = window; }

    // Registers a window that was not created through get() (the main window).
    template <typename W> void adopt(W& window) {
        m_windows[std::type_index(typeid(W))] = &window;
        m_order.push_back(&window);
    }

private:
    // A window of get()'s: it tells the registry when its close was accepted
    // (its frame in the work area closes it too). The registry then deletes
    // it, with its frame, at once or, while a message or dialog of ours is
    // up, once the last of those has answered. Nothing of Qt's is eaten, and
    // no window is asked twice for its deferred deletion.
    template <typename W> class Registered : public W {
    public:
        template <typename... Args>
        explicit Registered(Forms& forms, Args&&... args) : W(std::forward<Args>(args)...), m_forms(forms) {}

    protected:
        bool event(QEvent* event) override {
            const bool handled = W::event(event);
            if (event->type() == QEvent::Close && event->isAccepted())
                m_forms.closedNow(*this);
            return handled;
        }

    private:
        Forms& m_forms;
    };

    // Oldest first, as loaded() gives them.
    using Order = std::vector<QPointer<QWidget>>;
    // The windows opened from the manager at `first`: those after it up to
    // the next manager or the main window.
    Order::iterator ownWindowsEnd(Order::iterator first);
    void makeNewest(QWidget& window);
    void showChosenAgain(QWidget& window);
    void closedNow(QWidget& window);
    void deleteParkedWhenUnasked();

    // Marks the managers: the windows the coach chooses again.
    static constexpr const char* kManager = "dvManager";
    // Marks a window of get()'s that has closed.
    static constexpr const char* kClosed = "dvClosed";
    // A window closed whose deletion is still to come (a manager closed and
    // chosen again by one menu command) is no longer loaded: its next use
    // loads it afresh instead of showing the window about to go.
    static bool closed(const QWidget& window) { return window.property(kClosed).toBool(); }

    dv::AppContext& m_context;
    QPointer<QMdiArea> m_area;
    MainWindowServices* m_mainWindow = nullptr;
    std::unordered_map<std::type_index, QPointer<QWidget>> m_windows;
    Order m_order;
    // What the registry waits for goes with it.
    std::unique_ptr<QObject> m_life;
    // Closed while the coach was being asked something.
    std::vector<QPointer<QWidget>> m_parked;
    QPointer<QWidget> m_parkedUnder;
};
