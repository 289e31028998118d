"""One company's identity and year, shared by every layout generator.

Each generator writes this company's data in many layouts; the layout tests
require the same figures from every layout, so the facts live here once.
"""

CREDIT_CODE_CHARS = "0123456789ABCDEFGHJKLMNPQRTUWXY"
_CREDIT_CODE_WEIGHTS = (1, 3, 9, 27, 19, 26, 16, 17, 20, 29, 25, 13, 8, 24, 10, 30, 28)


def credit_code(first17):
    """The 18-character unified social credit code with its check character."""
    total = sum(CREDIT_CODE_CHARS.index(c) * w for c, w in zip(first17, _CREDIT_CODE_WEIGHTS))
    return first17 + CREDIT_CODE_CHARS[(31 - total % 31) % 31]


COMPANY_NAME = "江苏恒远精密制造有限公司"
COMPANY_TAX_ID = credit_code("91320214MA1W7K3P2")
YEAR = 2023

# Counterparties of the invoice lists: (name, tax id).
CUSTOMERS = (
    ("上海嘉禾贸易有限公司", credit_code("91310115MA1H8L2Q6")),
    ("杭州博联科技有限公司", credit_code("91330106MA2CF5R71")),
    ("南京金陵物资有限公司", credit_code("91320105MA1N4T8X3")),
)
SUPPLIERS = (
    ("无锡宏达钢材有限公司", credit_code("91320211MA1Q2W6E8")),
    ("常州润泽包装材料有限公司", credit_code("91320411MA1P7D5H2")),
    ("苏州汇通物流有限公司", credit_code("91320505MA1X3G9K4")),
)
