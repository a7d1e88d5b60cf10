// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog made the first time it is used, so that the window can show
// before any of its dialogs exists.
#pragma once

#include <functional>
#include <memory>

template <class T> class BeiBedarf {
  public:
    explicit BeiBedarf(std::function<std::unique_ptr<T>()> erzeuge)
        : erzeuge_(std::move(erzeuge)) {}

    T& operator*() {
        if (!ding_) ding_ = erzeuge_();
        return *ding_;
    }
    T* operator->() { return &**this; }
    bool Erzeugt() const { return ding_ != nullptr; }

  private:
    std::function<std::unique_ptr<T>()> erzeuge_;
    std::unique_ptr<T> ding_;
};
