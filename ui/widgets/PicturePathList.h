// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <string>
#include <vector>

namespace heartpost {

// The locator's list: picture paths as the bytes a treasure list holds, kept in alphabetical
// order with letter case ignored. Equal paths may occur more than once; a path added after an
// equal one goes after it. The list holds at most a million paths, thirty-three thousand times
// what a game uses, so that a huge or hostile list file costs a bounded amount of memory.
class PicturePathList : public QAbstractListModel {
public:
    static constexpr std::size_t kMostPaths = 1'000'000;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const std::vector<std::string>& paths() const { return paths_; }
    std::size_t roomLeft() const { return kMostPaths - paths_.size(); }
    // False, adding nothing, when the list is full.
    bool add(const std::string& path);
    // Adds many paths at once: a list file of a million lines is sorted once, not placed
    // line by line. Paths beyond the room left are not added.
    void addMany(std::vector<std::string> paths);
    void remove(int row);
    void clear();

private:
    std::vector<std::string> paths_;
};

} // namespace heartpost
