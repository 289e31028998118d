"""LibreOffice Calc's .xls copies of the layout generators' workbooks."""
import os
import shutil
import subprocess
import tempfile


def save_as_xls(pairs):
    """Saves each (source, target) workbook as .xls through Calc, in one
    soffice run: starting Calc costs more than converting."""
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for index, (source, _) in enumerate(pairs):
            copy = os.path.join(work, "%02d_%s" % (index, os.path.basename(source)))
            shutil.copy(source, copy)
            copies.append(copy)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "xls", "--outdir", work] + copies, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for copy, (_, target) in zip(copies, pairs):
            shutil.copy(os.path.splitext(copy)[0] + ".xls", target)
