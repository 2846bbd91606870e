// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PicturePathList.h"

#include "ui/words/GameText.h"

#include <algorithm>
#include <utility>

namespace heartpost {

namespace {

// A path's place in the list: letter case ignored.
QString SortKey(const std::string& path)
{
    return DisplayText(path).toCaseFolded();
}

} // namespace

int PicturePathList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(paths_.size());
}

QVariant PicturePathList::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    return DisplayText(paths_[static_cast<std::size_t>(index.row())]);
}

bool PicturePathList::add(const std::string& path)
{
    if (roomLeft() == 0)
        return false;
    const QString key = SortKey(path);
    // Finds the first listed path whose key is greater, so with "a", "B", "c" listed, "b" gets row
    // 2, after "B".
    const auto place = std::upper_bound(
        paths_.begin(), paths_.end(), key,
        [](const QString& wanted, const std::string& listed) { return wanted < SortKey(listed); });
    // Taken before the insertion, which invalidates the iterator, and because views must be told
    // the row first.
    const int row = static_cast<int>(place - paths_.begin());
    beginInsertRows(QModelIndex(), row, row);
    paths_.insert(place, path);
    endInsertRows();
    return true;
}

void PicturePathList::addMany(std::vector<std::string> paths)
{
    // Cut before sorting, so the paths kept are the first in the caller's order, not the first
    // alphabetically.
    if (paths.size() > roomLeft())
        paths.resize(roomLeft());
    // Nothing to add means no reset, which would cost attached views their selection.
    if (paths.empty())
        return;
    struct Keyed {
        QString key;
        std::string path;
    };
    std::vector<Keyed> added;
    added.reserve(paths.size());
    for (std::string& path : paths) {
        QString key = SortKey(path);
        added.push_back({std::move(key), std::move(path)});
    }
    // Stable, so added paths with equal keys stay in the order given.
    std::stable_sort(added.begin(), added.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    // One merge: each listed path is keyed once, and new paths go after equal listed ones.
    std::vector<std::string> merged;
    merged.reserve(paths_.size() + added.size());
    auto next = added.begin();
    for (std::string& listed : paths_) {
        const QString key = SortKey(listed);
        // Strictly less: with "a", "c" listed and "A", "b" added, "A" waits until "a" is out,
        // giving "a", "A", "b", "c".
        for (; next != added.end() && next->key < key; ++next)
            merged.push_back(std::move(next->path));
        // From here until the merged list replaces it, paths_ holds moved-from strings that
        // nothing may read.
        merged.push_back(std::move(listed));
    }
    for (; next != added.end(); ++next)
        merged.push_back(std::move(next->path));

    beginResetModel();
    paths_ = std::move(merged);
    endResetModel();
}

void PicturePathList::remove(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    paths_.erase(paths_.begin() + row);
    endRemoveRows();
}

void PicturePathList::clear()
{
    beginResetModel();
    paths_.clear();
    endResetModel();
}

} // namespace heartpost
