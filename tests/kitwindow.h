// The main window on a data folder of kit folders in temporary folders, for the tests that
// load, edit and save kits through it: its folder tree, its editors and "Save Changed".
#pragma once

#include "app/form1.h"
#include "tests/qtsupport.h"

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vestora::test {

void writeBytes(const QString& path, const QByteArray& bytes);

// A kit file with all 25 values, lines in an order of its own, LF line ends and a note.
extern const QByteArray kKitFile;

// Waits until the tree's model shows folder as a row of its parent. The model lists folders
// on a thread of its own; a listing taken just before a kit folder was made and arriving
// after that folder was selected drops the selection. Once a listing that holds the folder
// has arrived, no older one can follow it.
void waitUntilListed(const FolderTree& tree, const QString& folder);

class KitWindow : public ::testing::Test {
protected:
    void SetUp() override;

    QString templatePath() const { return base_.filePath(QStringLiteral("Temp/config.txt")); }
    QString gdb() const { return data_.filePath(QStringLiteral("UniGDB")); }

    // Creates a kit folder; with bytes, also its config.txt.
    QString makeKit(const QString& name, const std::optional<QByteArray>& bytes);

    // Selects folder and waits until its kit is loaded.
    void select(const QString& folder);
    // Waits until the kit the user just chose is loaded: it is read beside the window, after
    // any question about the kit it replaces.
    void waitForLoad();
    void save();
    [[nodiscard]] QString status() const;
    QComboBox* list(const char* name) const {
        return window_->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const {
        return window_->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    QTemporaryDir base_;
    QTemporaryDir data_;
    CapturedErrors errors_;
    AnsweredBrowser browser_;
    AnsweredQuestions questions_;
    std::unique_ptr<Form1> window_;
    std::unique_ptr<QSignalSpy> loads_;
    qsizetype loadsSeen_ = 0;
};

} // namespace vestora::test
