// Only for the precompiled header it carries.
