// Control arrays: elements by index, run-time loading from the template, unloading.
#include "platform/forms/control_array.h"

#include <stdexcept>

namespace platform::forms {

// Holds the elements of a control array in a map sorted by index, so bounds and the template for
// run-time copies come straight from its ends. Queries load the form first, because its design()
// fills the map. Design elements and run-time ones both go through addElement; loadElement then
// copies the template's properties and tells the form. The form, which must not be null, gets the
// array registered here and empties it through clear() when it resets itself.
ControlArrayBase::ControlArrayBase(Form* form, std::string name) : form_(form), name_(std::move(name)) {
    if (form_ == nullptr) throw std::invalid_argument("control array " + name_ + " needs a form");
    form_->registerArray(this);
}

ControlArrayBase::~ControlArrayBase() = default;

int ControlArrayBase::count() const {
    form_->ensureLoaded();
    return static_cast<int>(elements_.size());
}

int ControlArrayBase::lbound() const {
    form_->ensureLoaded();
    // Gaps are allowed: with elements 11, 12 and 16 the bounds are 11 and 16 but count() is 3.
    // Since addElement refuses negative indexes, -1 can only mean an empty array.
    return elements_.empty() ? -1 : elements_.begin()->first;
}

int ControlArrayBase::ubound() const {
    form_->ensureLoaded();
    return elements_.empty() ? -1 : elements_.rbegin()->first;
}

bool ControlArrayBase::exists(int index) const {
    form_->ensureLoaded();
    return elements_.contains(index);
}

Control* ControlArrayBase::element(int index) const {
    form_->ensureLoaded();
    const auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.control.get();
}

std::vector<Control*> ControlArrayBase::elements() const {
    form_->ensureLoaded();
    std::vector<Control*> list;
    list.reserve(elements_.size());
    for (const auto& [index, e] : elements_)
        list.push_back(e.control.get());
    return list;
}

Control& ControlArrayBase::at(int index) const {
    Control* c = element(index);
    if (c == nullptr)
        throw std::out_of_range("control array element " + name_ + "(" + std::to_string(index) +
                                ") does not exist");
    return *c;
}

Control& ControlArrayBase::addElement(int index, bool fromDesign) {
    if (index < 0) throw std::invalid_argument("negative index for control array " + name_);
    if (fromDesign && !form_->isDesigning())
        throw std::logic_error("elements of " + name_ + " are added in design(); use load() at run time");
    if (elements_.contains(index))
        throw std::logic_error("control array element " + name_ + "(" + std::to_string(index) +
                               ") exists already");
    std::unique_ptr<Control> control = create(index);
    Control& c = *control;
    elements_.emplace(index, Element{std::move(control), fromDesign});
    // Binding follows storing, so a binder that looks the element up by index finds it.
    bind(c);
    return c;
}

Control& ControlArrayBase::loadElement(int index) {
    form_->ensureLoaded();
    if (elements_.empty()) throw std::logic_error("control array " + name_ + " has no element to copy from");
    const Control& source = *elements_.begin()->second.control;
    // The template is picked before the new element goes in; otherwise loading index 0 into an
    // array of 1 to 3 would make the new element its own source.
    Control& c = addElement(index, false);
    c.copyStateFrom(source);
    form_->controlAdded(c);
    return c;
}

void ControlArrayBase::unload(int index) {
    form_->ensureLoaded();
    const auto it = elements_.find(index);
    if (it == elements_.end())
        throw std::out_of_range("control array element " + name_ + "(" + std::to_string(index) +
                                ") does not exist");
    if (it->second.fromDesign)
        throw std::logic_error("control array element " + name_ + "(" + std::to_string(index) +
                               ") belongs to the design and cannot be unloaded");
    // The form must let go of the control while it still exists; erase destroys it.
    form_->controlRemoving(*it->second.control);
    elements_.erase(it);
}

void ControlArrayBase::clear() {
    // Marks the elements as leaving by an unload before their destructors run, as controlRemoving
    // does for a single one.
    for (auto& [index, e] : elements_)
        e.control->unloaded_ = true;
    elements_.clear();
}

void ControlArrayBase::bindExisting() {
    for (auto& [index, e] : elements_)
        bind(*e.control);
}

} // namespace platform::forms
