#pragma once

#include "data/PrepareWebView.h"
#include "platform/FormRegistry.h"
#include "platform/WebView.h"

#include <QStringList>

// Windows of other parts stood in for by name, as the main window reaches
// them: each records its loads and has the controls the main window writes
// into (a reading picture, the zoom window's picture box, a web view).
class StandInForm : public plat::Form
{
public:
    explicit StandInForm(const QString &name) : plat::Form(name) {}

    // Every load of a stand-in since the last clear, by window name.
    static QStringList &loads()
    {
        static QStringList list;
        return list;
    }

    // Registers a stand-in for each name; a page window prepares its view
    // as the real one does, through the event loop.
    static void registerAll(const QStringList &names)
    {
        for (const QString &name : names)
            plat::FormRegistry::instance().registerFactory(name, [name] { return new StandInForm(name); });
    }

protected:
    void initialize() override
    {
        if (objectName() != QLatin1String("Form18"))
            return;
        plat::WebView &view = web(QStringLiteral("WebBrowser1"))->view();
        data::PrepareWebView(view, true, [&view] {
            view.appendElement(QStringLiteral("TEXTAREA"), {{QStringLiteral("width"), QStringLiteral("100%")}});
        });
    }
    void onLoad() override
    {
        loads().append(objectName());
        web(QStringLiteral("WebBrowser1"))->view().navigate(QUrl(QStringLiteral("about:blank")));
    }
    plat::DesignTable design() const override { return kDesign; }

private:
    static constexpr plat::Design kDesign[] = {
        {plat::Kind::Picture, "Picture1", 0, 0, 8500, 40000},
        {plat::Kind::Picture, "Picture2", 120, 105, 20250, 57000},
        {plat::Kind::Web, "WebBrowser1", 0, 0, 7935, 11655},
    };
};
