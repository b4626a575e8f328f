// Components: each one is destroyed together with its owner.
#include <algorithm>

#include "vcl.h"

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    while (!components_.empty())
        delete components_.back();  // each one leaves the list
    if (owner_)
        std::erase(owner_->components_, this);
}
