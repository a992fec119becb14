"""What every ZIP of Zeitel is: one folder named like the file.

A ZIP's test subclasses zip_folder.ZipFolder (through the module, so that
unittest does not run the base on its own), sets KIND ("win64", "web") and
gives ZipFolder.args the --zip and --version it was started with.
"""

import argparse
import os
import unittest
import zipfile


class ZipFolder(unittest.TestCase):
    KIND = None
    args = argparse.Namespace()

    @classmethod
    def setUpClass(cls):
        cls.folder = f"zeitel-{cls.args.version}-{cls.KIND}"
        cls.archive = zipfile.ZipFile(cls.args.zip)
        cls.names = cls.archive.namelist()
        cls.files = {n[len(cls.folder) + 1:] for n in cls.names if not n.endswith("/")}

    @classmethod
    def tearDownClass(cls):
        cls.archive.close()

    def read(self, name):
        return self.archive.read(f"{self.folder}/{name}")

    def test_one_folder_named_like_the_file(self):
        self.assertEqual(os.path.basename(self.args.zip), self.folder + ".zip")
        outside = [n for n in self.names if not n.startswith(self.folder + "/") or ".." in n.split("/")]
        self.assertEqual(outside, [])
