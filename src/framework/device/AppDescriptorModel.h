#pragma once

#include "platform/runtime/XmlElement.h"

#include <QStringList>
#include <optional>

namespace dorplet {

/// What the application descriptor says about the app. An element that is absent reads as a null text.
class AppDescriptorModel {
public:
    struct InitialWindow {
        QString aspectRatio;
        QString content;
        QString renderMode;
        bool fullScreen = false;
        bool autoOrients = false;
        bool visible = false;
    };

    /// Without a document, that of the running application; one that cannot be read is logged and counts as empty.
    explicit AppDescriptorModel(std::optional<XmlElement> xml = {});

    QString id() const;
    QString name() const;
    QString versionNumber() const;
    QString versionLabel() const;
    /// The number, then "-" and the label when there is one.
    QString prettyVersion() const;
    QStringList supportedLanguages() const;
    InitialWindow initialWindow() const;

private:
    XmlElement _xml;
};

} // namespace dorplet
