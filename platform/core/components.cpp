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
        owner_->components_.erase(std::remove(owner_->components_.begin(), owner_->components_.end(), this),
                                  owner_->components_.end());
}
