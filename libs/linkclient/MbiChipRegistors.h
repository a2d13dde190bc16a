/*
 * Declares the chip models as separate types over one shared base, which does the work according
 * to the rule each constructor hands on. None of the classes adds a field or overrides a method,
 * so two models with equal rules differ only in their C++ type and the chip type passed in.
 * Q_OBJECT gives each its own meta-object, by which qobject_cast tells the models apart. A new
 * model needs a class here plus a rule and a constructor in the source file.
 */
#ifndef MBICHIPREGISTORS_H
#define MBICHIPREGISTORS_H

#include "linkclient_export.h"
#include "MbiFamilyRegistorConfig.h"

// One class per MBI / DM13H chip model; each only picks its rule (see
// MbiChipRegistors.cpp) and is created by the chip factory for its type.

class LINKCLIENT_EXPORT ChipMBI5030RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    // Explicit, so a bare chip type does not silently convert to a configuration object.
    explicit ChipMBI5030RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5036RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5036RegistorConfig(VellEnumDefine::ChipType type);
};

// The only model whose rule uses the word form shifted by one bit.
class LINKCLIENT_EXPORT ChipMBI5040RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5040RegistorConfig(VellEnumDefine::ChipType type);
};

// Its rule adds the constant bit 0x0400 to the word.
class LINKCLIENT_EXPORT ChipMBI5042RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5042RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5050RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5050RegistorConfig(VellEnumDefine::ChipType type);
};

// Shares the base with the MBI models: its rule uses the word form shifted by four and the step
// table of MBI5040.
class LINKCLIENT_EXPORT ChipDM13HRegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipDM13HRegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5034RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5034RegistorConfig(VellEnumDefine::ChipType type);
};

// Has no gain steps to choose from: its rule pairs the all-zero word form with no step table.
class LINKCLIENT_EXPORT ChipMBI5037RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5037RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5039RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5039RegistorConfig(VellEnumDefine::ChipType type);
};

// The only model here with a two-bit code and the four-step table; the other models with a table
// use thirds or thirty-seconds.
class LINKCLIENT_EXPORT ChipMBI5224RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5224RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5051RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5051RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5052RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5052RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5053RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5053RegistorConfig(VellEnumDefine::ChipType type);
};

// Derives from the family base, not from ChipMBI5042RegistorConfig, so code that tests for that
// class does not match this one. The constant word bits differ too, 0x8400 against 0x0400.
class LINKCLIENT_EXPORT ChipMBI5042BRegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5042BRegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5045RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5045RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5152RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5152RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5151RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5151RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5153RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5153RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5155RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5155RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5252RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5252RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5043RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5043RegistorConfig(VellEnumDefine::ChipType type);
};

// Its rule equals that of ChipMBI5043RegistorConfig, yet neither class derives from the other, so
// a cast between them fails.
class LINKCLIENT_EXPORT ChipMBIA043RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBIA043RegistorConfig(VellEnumDefine::ChipType type);
};

class LINKCLIENT_EXPORT ChipMBI5041BRegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5041BRegistorConfig(VellEnumDefine::ChipType type);
};

// The only model whose mask takes in bits 10 to 13.
class LINKCLIENT_EXPORT ChipMBI5038RegistorConfig : public MbiFamilyRegistorConfig
{
    Q_OBJECT

public:
    explicit ChipMBI5038RegistorConfig(VellEnumDefine::ChipType type);
};

#endif // MBICHIPREGISTORS_H
