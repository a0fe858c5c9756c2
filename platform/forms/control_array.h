// Control arrays: several controls under one name, told apart by an index (txtTDS(0..2), cmdArr1(11..16),
// lblDot(0) with copies loaded at run time). Elements made in design() are the design's own; load()
// adds an element at run time as a copy of the element with the lowest index (the template), hidden,
// and unload() removes such an element again. One binder attaches the handlers of every element, so
// that each handler receives the element's index, as the design's handlers do:
//
//   ControlArray<TextBox> txtTDS{this, "txtTDS"};
//   txtTDS.bindEvents([this](TextBox& box, int index) {
//       box.onValidate = [this, index](bool& cancel) { txtTDS_Validate(index, cancel); };
//   });
//   // in design(): for (int f = 0; f <= 2; ++f) txtTDS.add(f).move(...);
//
// Every access touches the form (loads it when needed).
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::forms {

class ControlArrayBase {
public:
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;
    virtual ~ControlArrayBase();

    const std::string& name() const { return name_; }
    Form& form() const { return *form_; }

    int count() const;
    // Lowest and highest index of the loaded elements; -1 for an empty array.
    int lbound() const;
    int ubound() const;
    bool exists(int index) const;
    // The element or null (touches).
    Control* element(int index) const;
    // Elements in index order (touches).
    std::vector<Control*> elements() const;
    // Removes an element loaded at run time. Elements of the design cannot be unloaded, and an index
    // that holds no element is refused (std::logic_error / std::out_of_range).
    void unload(int index);

protected:
    ControlArrayBase(Form* form, std::string name);
    Control& addElement(int index, bool fromDesign);
    Control& loadElement(int index);
    Control& at(int index) const;
    void bindExisting();
    virtual std::unique_ptr<Control> create(int index) = 0;
    virtual void bind(Control& element) = 0;

private:
    friend class Form;
    void clear(); // unload of the form: every element goes

    struct Element {
        std::unique_ptr<Control> control;
        bool fromDesign = false;
    };
    Form* form_;
    std::string name_;
    std::map<int, Element> elements_;
};

template <class C> class ControlArray : public ControlArrayBase {
public:
    ControlArray(Form* form, std::string name) : ControlArrayBase(form, std::move(name)) {}

    // The element; std::out_of_range when it does not exist.
    C& operator[](int index) const { return static_cast<C&>(at(index)); }
    // In design(): makes a design element with a new control's properties.
    C& add(int index) { return static_cast<C&>(addElement(index, true)); }
    // At run time: a new element copied from the template (lowest index), hidden, with the array's
    // handlers. std::logic_error when the index is taken or the array is empty.
    C& load(int index) { return static_cast<C&>(loadElement(index)); }

    // Sets the handlers of every element, now and for each element made later.
    void bindEvents(std::function<void(C& element, int index)> binder) {
        binder_ = std::move(binder);
        bindExisting(); // does not load the form: binding happens in constructors
    }

    // Iteration over the elements in index order.
    template <class F> void forEach(F&& visit) const {
        for (Control* c : elements())
            visit(static_cast<C&>(*c));
    }

protected:
    std::unique_ptr<Control> create(int index) override {
        return std::make_unique<C>(&form(), name(), index);
    }
    void bind(Control& element) override {
        if (binder_) binder_(static_cast<C&>(element), element.index());
    }

private:
    std::function<void(C&, int)> binder_;
};

} // namespace platform::forms
